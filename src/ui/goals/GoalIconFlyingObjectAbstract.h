#pragma once

#include <optional>
#include <vector>

#include "engine/path/Spline.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/path/QelBezierFollower.h"
#include "ui/IGoalIconFlyingObject.h"

namespace engine {
class SpriteRenderer;
}

// A goal icon that flies along a route with the path follower on its own object. Without a given route it
// takes the route drawn on the icon and stretches it: the first point to where the icon stands, the last to
// the target. The route's points live in the icon's parent's space, as the follower places the icon there.
class GoalIconFlyingObjectAbstract : public engine::Component {
public:
    using Sprites = IGoalIconFlyingObject::Sprites;
    using Callback = IGoalIconFlyingObject::Callback;

    GoalIconFlyingObjectAbstract() = default;
    GoalIconFlyingObjectAbstract(const GoalIconFlyingObjectAbstract&) = default;

    // Switches the icon's renderers off: a parked icon shows nothing.
    void OnDisable() override;

    virtual void DefineSpriteRenderers(const std::vector<engine::SpriteRenderer*>& spriteRenderers);
    // See IGoalIconFlyingObject::Construct. Throws when the icon has no path follower; an icon without a
    // route or a target arrives where it stands after the flight time.
    virtual void Construct(PrefabName objectId, PrefabName goalIconObjectId, const Sprites& sprites,
                           engine::GameObject* targetObject, IGoalIconReceiver* iGoalIconReceiver,
                           float flyDuration, const engine::Spline* spline, Callback callBack);

    // Switches every renderer on and gives it the sprite of the same index, when there is one and it is not
    // empty; the others keep theirs.
    void DistributeSprites(const Sprites& sprites);
    // Waits `delay` seconds, then calls the call-back.
    engine::Routine LaunchSpriteless(float delay, Callback callBack);

    // Where a target shows in the world of the field: a screen element is looked up on the screen and
    // taken through the main camera; anything else is where it stands.
    static engine::Vector3 TargetWorldPosition(engine::GameObject& target);

    Qel::QelBezierFollower* GetFollower() const { return _qelBezierFollower.Get(); }
    void SetFollower(Qel::QelBezierFollower* follower) { _qelBezierFollower = follower; }
    // The route of the last flight.
    const std::optional<engine::Spline>& FlownSpline() const { return _spline; }
    IGoalIconReceiver* Receiver() const { return _iGoalIconReceiver; }
    PrefabName ObjectId() const { return _objectId; }

protected:
    engine::Ref<Qel::QelBezierFollower> _qelBezierFollower;
    std::optional<engine::Spline> _spline;
    std::optional<engine::Spline> _splineInit;
    Sprites _sprites;
    // Borrowed for the flight.
    IGoalIconReceiver* _iGoalIconReceiver = nullptr;
    PrefabName _objectId = PrefabName::Non;
    std::vector<engine::Ref<engine::SpriteRenderer>> _internalSpriteRenderes;
};
