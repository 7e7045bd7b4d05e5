#include "engine/anim/ClipMethods.h"

#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {

struct Method {
    std::type_index type;
    std::function<bool(Component&)> accepts;
    ClipMethods::Invoker invoke;
};

std::unordered_map<std::string, std::vector<Method>>& Table() {
    static std::unordered_map<std::string, std::vector<Method>> table;
    return table;
}

}  // namespace

bool ClipMethods::Insert(std::string name, std::type_index type, std::function<bool(Component&)> accepts,
                         Invoker invoke) {
    std::vector<Method>& methods = Table()[std::move(name)];
    for (Method& m : methods) {
        if (m.type == type) {
            m.accepts = std::move(accepts);
            m.invoke = std::move(invoke);
            return true;
        }
    }
    methods.push_back(Method{type, std::move(accepts), std::move(invoke)});
    return true;
}

int ClipMethods::Deliver(GameObject& target, const AnimationClip& clip, const AnimationEvent& event) {
    auto it = Table().find(event.functionName);
    // Snapshot the receivers first: a method may add or remove components.
    std::vector<std::pair<Ref<Component>, ClipMethods::Invoker>> receivers;
    if (it != Table().end()) {
        for (size_t i = 0; i < target.ComponentCount(); ++i) {
            Component& c = target.ComponentAt(i);
            if (c.IsDestroyed()) continue;
            // One call per component even when a base and a derived type both registered the name: the
            // method is virtual or the derived one hides the base one, and either way it runs once.
            for (const Method& m : it->second) {
                if (m.accepts(c)) {
                    receivers.emplace_back(Ref<Component>(&c), m.invoke);
                    break;
                }
            }
        }
    }
    if (receivers.empty()) {
        if (clip.FirstReport("event:" + event.functionName)) {
            Debug::LogWarning("Animation event '" + event.functionName + "' of clip '" + clip.Name() +
                              "' on '" + target.Name() + "' has no receiver");
        }
        return 0;
    }
    int delivered = 0;
    for (auto& [component, invoke] : receivers) {
        Component* c = component.Get();
        if (!c || c->IsDestroyed()) continue;
        ++delivered;
        RunGuarded("Animation event " + event.functionName, [&] { invoke(*c, event); });
    }
    return delivered;
}

}  // namespace engine
