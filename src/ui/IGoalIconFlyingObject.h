#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
class Spline;
class Sprite;
}  // namespace engine
class IGoalIconReceiver;

// Capability: the icon that flies from a collected object to its goal counter.
class IGoalIconFlyingObject {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
    using Callback = std::function<void()>;

    virtual ~IGoalIconFlyingObject() = default;

    // Sends the icon on its way to `targetObject` in `flyDuration` seconds, along `rout` when one is given
    // (else along the icon's own drawn route, stretched from where it stands to the target), and calls
    // `callBack` on arrival. An icon of kind Non does not move: the call-back runs after `flyDuration`.
    // The receiver and the target are borrowed for the flight.
    virtual void Construct(PrefabName objectId, PrefabName goalIconObjectId, const Sprites& sprites,
                           engine::GameObject* targetObject, IGoalIconReceiver* iGoalIconReceiver,
                           float flyDuration, const engine::Spline* rout, Callback callBack) = 0;
};
