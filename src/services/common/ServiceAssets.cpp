/*
 * Keeps two tables per runtime, finished assets and the factories that can make them. A request
 * tries the first table, then builds from the second and stores the result under the same name, so
 * later requests get the same object.
 */
#include "services/common/ServiceAssets.h"

#include "engine/runtime/Runtime.h"

namespace services {

ServiceAssets::ServiceAssets() {
    RegisterServiceAssetKinds(*this);
}

ServiceAssets& ServiceAssets::Current() {
    return engine::Runtime::Require().GetOrAddSystem<ServiceAssets>();
}

void ServiceAssets::Set(const std::string& name, std::shared_ptr<ScriptableAsset> asset) {
    // An asset that already has a name keeps it, even when registered under a different one.
    if (asset != nullptr && asset->Name().empty()) asset->SetName(name);
    _assets.insert_or_assign(name, std::move(asset));
}

void ServiceAssets::AddKind(const std::string& name, Factory factory) {
    _kinds.insert_or_assign(name, std::move(factory));
}

std::shared_ptr<ScriptableAsset> ServiceAssets::Find(std::string_view name) const {
    auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : found->second;
}

std::shared_ptr<ScriptableAsset> ServiceAssets::Load(std::string_view name) {
    // A name registered with null counts as missing here, so its factory runs and the result
    // replaces the null.
    if (auto found = Find(name)) return found;
    auto kind = _kinds.find(name);
    if (kind == _kinds.end()) return nullptr;
    std::shared_ptr<ScriptableAsset> made = kind->second();
    Set(std::string(name), made);
    return made;
}

}  // namespace services
