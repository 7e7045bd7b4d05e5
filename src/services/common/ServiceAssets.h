#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/tools/TypeName.h"
#include "engine/runtime/RuntimeSystem.h"
#include "services/common/ScriptableAsset.h"

namespace services {

// The service modules' assets of the running runtime, by name: what an editor would have placed in the
// build. Content and tests register assets (Set); an asset asked for by a name that nobody registered is
// made by the factory of that kind (the trackers, by their type's name) or, for a concrete type, with its
// defaults; either way it is kept, so every later request shares it. Main thread only.
class ServiceAssets final : public engine::RuntimeSystem {
public:
    using Factory = std::function<std::shared_ptr<ScriptableAsset>()>;

    ServiceAssets();
    static ServiceAssets& Current();

    // Registers asset under name (also its asset name when it has none), replacing what was there.
    void Set(const std::string& name, std::shared_ptr<ScriptableAsset> asset);
    void AddKind(const std::string& name, Factory factory);

    // The registered asset; null when there is none.
    std::shared_ptr<ScriptableAsset> Find(std::string_view name) const;
    // The registered asset, else one made by its kind's factory and registered; null when neither exists.
    std::shared_ptr<ScriptableAsset> Load(std::string_view name);

    // Load, typed; a concrete T with no factory is made with its defaults. Throws std::logic_error when
    // the asset under name is of another type.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name) {
        std::shared_ptr<ScriptableAsset> asset = Load(name);
        if (asset == nullptr) {
            if constexpr (std::is_default_constructible_v<T>) {
                auto made = std::make_shared<T>();
                Set(std::string(name), made);
                return made;
            } else {
                return nullptr;
            }
        }
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (typed == nullptr) {
            throw std::logic_error("The asset '" + std::string(name) + "' is not a " + TypeName<T>());
        }
        return typed;
    }

private:
    std::map<std::string, std::shared_ptr<ScriptableAsset>, std::less<>> _assets;
    std::map<std::string, Factory, std::less<>> _kinds;
};

// Registers the factories of every asset kind the service modules know (ServiceAssetKinds.cpp).
void RegisterServiceAssetKinds(ServiceAssets& assets);

}  // namespace services
