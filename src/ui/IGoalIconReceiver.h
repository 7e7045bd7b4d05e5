#pragma once

#include <string>

namespace engine {
class GameObject;
}

// A goal counter that accepts flying goal icons (the HUD's goal cells and the hawser anchors).
class IGoalIconReceiver {
public:
    virtual ~IGoalIconReceiver() = default;

    // Where the icons fly to.
    virtual engine::GameObject* IGetTargetObject() = 0;
    virtual std::string GoalObjectStringId() const = 0;
    // Whether it still accepts icons.
    virtual bool ICanReceiveIcon() const = 0;
    // One icon has arrived for the goal `goalId`.
    virtual void GoalIconReceived(engine::GameObject* objectToRemove, const std::string& goalId,
                                  float delay) = 0;
};
