#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

// One slot of a fixed row of goals: shows one goal's icon until it is disabled.
class Goal : public engine::Component {
public:
    Goal() = default;
    // A copy starts without an icon.
    Goal(const Goal& other) : Component(other) {}

    void SetGoal(const std::string& goalId);
    void RemoveGoal();
    void OnDisable() override { RemoveGoal(); }

    engine::GameObject* Icon() const { return _goal.Get(); }

private:
    engine::Ref<engine::GameObject> _goal;
};
