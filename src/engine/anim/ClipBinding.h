#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PropertyBinder.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// A clip's tracks resolved against one object tree: one setter per track that could be bound. A track whose
// object path or property cannot be found is skipped, with a warning once per clip and track.
class ClipBinding {
public:
    void Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip);
    void Clear();
    bool IsBoundTo(const AnimationClip* clip, const GameObject* root) const;
    // Writes every bound property at clip time.
    void Apply(float time) const;

private:
    struct FloatBinding {
        const AnimationCurve* curve;
        PropertyBinder::FloatSetter set;
    };
    struct ObjectBinding {
        const ObjectTrack* track;
        PropertyBinder::ObjectSetter set;
    };

    std::shared_ptr<const AnimationClip> _clip;  // keeps the tracks the bindings point into alive
    Ref<GameObject> _root;
    std::vector<FloatBinding> _floats;
    std::vector<ObjectBinding> _objects;
};

}  // namespace engine
