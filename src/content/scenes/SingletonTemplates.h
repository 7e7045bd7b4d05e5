#pragma once

#include <vector>

#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Runtime;
}

namespace content {

// The long-lived objects that the storage driver instantiates at start-up, as templates: lives, the
// win-streak count, the audio singleton with its (inactive) container of sound players, and the safe-area
// anchors. Made once per run.
class SingletonTemplates final : public engine::RuntimeSystem {
public:
    static SingletonTemplates& Of(engine::Runtime& runtime);

    // In the order the driver instantiates them.
    const std::vector<engine::Ref<engine::GameObject>>& Prefabs() const { return _prefabs; }

private:
    void Build(engine::Runtime& runtime);

    std::vector<engine::Ref<engine::GameObject>> _prefabs;
    bool _built = false;
};

}  // namespace content
