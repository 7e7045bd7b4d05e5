#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Removes or deactivates its object once a condition holds: a time has passed, or its animator's first
// layer has left the clip it started with. Until then it can follow another object's position.
class ConditionToSelfDestory : public engine::Component {
public:
    enum class DestroyType { Destory = 0, Deactivate = 1 };
    enum class Condition { FirstAnimation = 0, Time = 1 };

    ConditionToSelfDestory() = default;
    ConditionToSelfDestory(const ConditionToSelfDestory&) = default;

    void Start() override;
    void Update() override;

    // The object follows the transform's position from now on.
    void setTransformTofallow(engine::Transform* transform) { transformToFallow = transform; }

    // Editor-set fields.
    DestroyType _destoryType = DestroyType::Destory;
    Condition ConditionType = Condition::Time;
    float TimeTillDestory = 0.0f;

private:
    // The name of the clip the animator's first layer plays now; empty without one.
    std::string CurrentClipName();

    float timer = 0.0f;
    engine::Ref<engine::Animator> animator;
    std::vector<std::shared_ptr<const engine::AnimationClip>> clipArray;
    std::string firstClipName;
    bool flagDestory = false;
    engine::Ref<engine::Transform> transformToFallow;
};
