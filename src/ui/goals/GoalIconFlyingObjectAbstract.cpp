/*
 * Launches a goal icon toward its target and reports its arrival through a call-back. Construct
 * picks one of three ways: a plain timed wait, a route passed in by the caller, or the route drawn
 * on the icon with its ends moved. Real flights are handed to the path follower; the waits run as
 * a coroutine that ends in the same call-back, so the caller hears of the arrival either way.
 * Renderers must be defined before DistributeSprites can fill them, and OnDisable switches those
 * same renderers off.
 */
#include "ui/goals/GoalIconFlyingObjectAbstract.h"

#include <stdexcept>
#include <string>

#include "core/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/VectorText.h"

void GoalIconFlyingObjectAbstract::OnDisable() {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : _internalSpriteRenderes) {
        if (engine::SpriteRenderer* live = renderer.Get()) live->SetEnabled(false);
    }
}

// Replaces the whole list. The order matters, because DistributeSprites pairs renderers and
// sprites by index.
void GoalIconFlyingObjectAbstract::DefineSpriteRenderers(
    const std::vector<engine::SpriteRenderer*>& spriteRenderers) {
    _internalSpriteRenderes.assign(spriteRenderers.begin(), spriteRenderers.end());
}

void GoalIconFlyingObjectAbstract::DistributeSprites(const Sprites& sprites) {
    // The last set is remembered only when there is something to show and something to show it on;
    // an empty set leaves the earlier one in place.
    if (!sprites.empty() && !_internalSpriteRenderes.empty()) _sprites = sprites;
    for (size_t i = 0; i < _internalSpriteRenderes.size(); ++i) {
        engine::SpriteRenderer* renderer = _internalSpriteRenderes[i].Get();
        // A renderer that is gone still uses up its index: with renderers 0 and 2 alive, sprite 2
        // goes to renderer 2 and sprite 1 is skipped.
        if (renderer == nullptr) continue;
        renderer->SetEnabled(true);
        if (i < sprites.size() && sprites[i] != nullptr) renderer->SetSprite(sprites[i]);
    }
}

// The call-back is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could outlast the caller's object.
engine::Routine GoalIconFlyingObjectAbstract::LaunchSpriteless(float delay, Callback callBack) {
    co_await engine::WaitForSeconds(delay);
    if (callBack) callBack();
}

engine::Vector3 GoalIconFlyingObjectAbstract::TargetWorldPosition(engine::GameObject& target) {
    const engine::Vector3 position = target.GetTransform().Position();
    auto* rect = target.GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::Main();
    // Without a rect the target already stands in the world, and without a main camera there is
    // nothing to convert with, so the raw position is returned, z included.
    if (rect == nullptr || camera == nullptr) return position;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(*rect, position);
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The depth that comes out of the camera conversion is dropped, which puts the end of the
    // flight on the z = 0 plane.
    world.z = 0.0f;
    return world;
}

void GoalIconFlyingObjectAbstract::Construct(PrefabName objectId, PrefabName goalIconObjectId,
                                             const Sprites& /*sprites*/, engine::GameObject* targetObject,
                                             IGoalIconReceiver* iGoalIconReceiver, float flyDuration,
                                             const engine::Spline* spline, Callback callBack) {
    // Leaves before any field is written, so the receiver, object id and flown route of an earlier
    // launch stay as they were.
    if (goalIconObjectId == PrefabName::Non) {
        StartCoroutine(LaunchSpriteless(flyDuration, std::move(callBack)));
        return;
    }
    _iGoalIconReceiver = iGoalIconReceiver;
    _objectId = objectId;
    if (_qelBezierFollower.Get() == nullptr) _qelBezierFollower = GetComponent<Qel::QelBezierFollower>();
    Qel::QelBezierFollower* follower = _qelBezierFollower.Get();
    if (follower == nullptr)
        throw std::logic_error("The goal icon \"" + GetGameObject().Name() + "\" has no path follower");
    _splineInit = follower->GetCurrentSpline();

    if (spline != nullptr) {
        Log::LogOut("Spline points amount: " + std::to_string(spline->GetPointCount()));
        for (int i = 0; i < spline->GetPointCount(); ++i)
            Log::LogOut("\t [ " + std::to_string(i) + " ] " + Qel::VectorText(spline->GetPosition(i)));
        // A given route is flown as it is: its ends are not moved and targetObject is not
        // consulted.
        _spline = *spline;
    } else if (targetObject == nullptr) {
        // Nowhere to fly: the icon arrives where it is, so its goal still counts.
        engine::Debug::LogWarning("The goal icon \"" + GetGameObject().Name() + "\" has no target to fly to");
        StartCoroutine(LaunchSpriteless(flyDuration, std::move(callBack)));
        return;
    } else {
        // Works on a copy, so that moving the ends leaves the drawn shape in _splineInit
        // untouched.
        _spline = _splineInit;
        const int last = _spline->GetPointCount() - 1;
        // Two points are the least that can be stretched, since start and end must be different
        // points. With four points, 0 and 3 are moved while 1 and 2 stay as drawn.
        if (last < 1)
            throw std::logic_error("The goal icon \"" + GetGameObject().Name() + "\" has no drawn route");
        engine::Transform& transform = GetTransform();
        engine::Vector3 end = TargetWorldPosition(*targetObject);
        // Under an unrotated, unscaled parent at (10, 0, 0), a target at (12, 3, 0) becomes (2, 3,
        // 0). Without a parent, local and world space are the same.
        if (engine::Transform* parent = transform.Parent()) end = parent->InverseTransformPoint(end);
        _spline->SetPosition(0, transform.LocalPosition());
        _spline->SetPosition(last, end);
    }
    // The follower gets the address of this object's own spline, not the caller's, and FlownSpline
    // reports that same route.
    follower->LaunchTimeSingle(&*_spline, flyDuration, std::move(callBack), false);
}
