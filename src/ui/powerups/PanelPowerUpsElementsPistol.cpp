/*
 * A shot passes through a chain of events: SetTarget stores the target and asks the icon to hide,
 * the hidden event starts PlayAnimation, and the clip then calls Fire and AnimationIsEnded. The
 * target and the chosen side are kept in fields between these steps. The target is held through a
 * Ref and checked again at each step, because it may disappear during the waits. When the target
 * or the animator is missing, PlayAnimation calls AnimationIsEnded itself, so that the power-up
 * does not stay launched.
 */
#include "ui/powerups/PanelPowerUpsElementsPistol.h"

#include <cmath>

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/kinds/PrefabName.h"
#include "engine/anim/ClipMethods.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "field/projectiles/PowerUpsPistolBullet.h"
#include "play/PlayableObjectSpawner.h"

namespace {

// The clip reaches these two methods by their registered names; the second is registered only if
// the first registration returns true.
const bool clipMethods =
    engine::ClipMethods::Register(&PanelPowerUpsElementsPistol::Fire, "Fire") &&
    engine::ClipMethods::Register(&PanelPowerUpsElementsPistol::AnimationIsEnded, "AnimationIsEnded");

// This is 180 divided by pi, since atan2 yields radians and the rotation is given in degrees.
constexpr float RadiansToDegrees = 57.29578f;

}  // namespace

void PanelPowerUpsElementsPistol::SubscribeToEventsAfterEnable() {
    PanelSceneGameAbstract::SubscribeToEventsAfterEnable();
    EventsHolderPanels::OnPassTargetToPowerUpElementPistol.Subscribe(this,
                                                                     &PanelPowerUpsElementsPistol::SetTarget);
    EventsHolderPanels::OnHiddenIconPistol.Subscribe(this, &PanelPowerUpsElementsPistol::PlayAnimation);
}

void PanelPowerUpsElementsPistol::UnsubscribeFromEventsBeforeDisable() {
    PanelSceneGameAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderPanels::OnPassTargetToPowerUpElementPistol.Unsubscribe(
        this, &PanelPowerUpsElementsPistol::SetTarget);
    EventsHolderPanels::OnHiddenIconPistol.Unsubscribe(this, &PanelPowerUpsElementsPistol::PlayAnimation);
}

void PanelPowerUpsElementsPistol::SetTarget(engine::GameObject* target) {
    EventsHolderPanels::LaunchPowerUp();
    _target = target;
    EventsHolderPlayerData::ChangePowerUpsPistolAmount(-1);
    // The request comes after the target is stored because an icon without an animator reports
    // itself hidden at once, and PlayAnimation can then run inside this call.
    EventsHolderPanels::HideIconPistol();
}

void PanelPowerUpsElementsPistol::PlayAnimation() {
    engine::GameObject* target = _target.Get();
    if (target == nullptr) {
        // The target went away while the icon hid: nothing to shoot, but the power-up still ends.
        AnimationIsEnded();
        return;
    }
    // The target is in the world and the panel on screen: both are compared in screen points.
    float targetX = target->GetTransform().Position().x;
    // Without a main camera the world x is compared as it is.
    if (engine::Camera* camera = engine::Camera::Main())
        targetX = camera->WorldToScreenPoint(target->GetTransform().Position()).x;
    float left = 0.0f;
    float width = 0.0f;
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        // The layout is brought up to date first, so that the corners read below are not those of
        // an earlier layout.
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = rect->GetWorldCorners();
        // Corner 0 supplies the left edge and corner 2 the right one.
        left = corners[0].x;
        width = corners[2].x - corners[0].x;
    }
    // With a left edge of 0 and a width of 800 the middle is 400: a target at 300 picks the right
    // pistol, one at 400 or beyond the left. Without a rectangle both values stay 0, so only a
    // negative x picks the right.
    _firePosition = targetX - left < width / 2.0f ? FirePosition::Right : FirePosition::Left;
    SetPistolPosition(_firePosition);
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        engine::Debug::LogError("PanelPowerUpsElementsPistol: \"" + GetGameObject().Name() +
                                "\" has no animator");
        AnimationIsEnded();
        return;
    }
    // The animator is switched on before its trigger is set, in case it was left disabled.
    animator->SetEnabled(true);
    animator->SetTrigger(_firePosition == FirePosition::Right ? "FireRight" : "FireLeft");
}

engine::GameObject* PanelPowerUpsElementsPistol::Pistol(FirePosition side) const {
    switch (side) {
        case FirePosition::Left:
            return _fireLeft.Get();
        case FirePosition::Right:
            return _fireRight.Get();
    }
    // Reached only for a value outside the enumeration; callers already treat null as a side
    // without a pistol.
    return nullptr;
}

void PanelPowerUpsElementsPistol::SetPistolPosition(FirePosition side) {
    engine::GameObject* pistol = Pistol(side);
    engine::GameObject* target = _target.Get();
    // With either end missing there is no direction to compute, and the pistol keeps its rotation.
    if (pistol == nullptr || target == nullptr) return;
    const engine::Vector3 d = target->GetTransform().Position() - pistol->GetTransform().Position();
    // The angle is measured from the positive x axis: an offset of (1, 1) gives 45 degrees and
    // (-1, 0) gives 180. atan2 takes the signs of both parts into account, so targets on the left
    // need no special case.
    pistol->GetTransform().SetRotation(engine::Quaternion::AngleZ(std::atan2(d.y, d.x) * RadiansToDegrees));
}

void PanelPowerUpsElementsPistol::Fire() {
    // The side is the one chosen by the latest PlayAnimation; since the field is static, that may
    // have been another panel's.
    if (engine::GameObject* pistol = Pistol(_firePosition)) CreateBullet(*pistol);
    // The sound is raised whether or not a bullet could be created.
    EventsHolderAudio::PowerUpPistol();
}

void PanelPowerUpsElementsPistol::CreateBullet(engine::GameObject& pistol) {
    engine::GameObject* target = _target.Get();
    engine::Transform& transform = pistol.GetTransform();
    // The muzzle is the child at index 1, so at least two children are needed. Checking this and
    // the target before spawning means that a failure here leaves no bullet to remove.
    if (target == nullptr || transform.ChildCount() < 2) {
        engine::Debug::LogError("PanelPowerUpsElementsPistol: no bullet from \"" + pistol.Name() + "\"" +
                                (target == nullptr ? ": the target is gone" : ": it has no muzzle"));
        return;
    }
    engine::GameObject& bullet = PlayableObjectSpawner::Require().SpawnOnScene(PrefabName::Bullet);
    auto* shot = bullet.GetComponent<PowerUpsPistolBullet>();
    if (shot == nullptr) {
        engine::Debug::LogError("PanelPowerUpsElementsPistol: the bullet has no PowerUpsPistolBullet");
        // The bullet is already on the scene at this point and nothing would move it, so it is
        // taken off again before giving up.
        PlayableObjectSpawner::Require().RemoveFromScene(bullet, PrefabName::Bullet, PrefabName::Non, 0.0f);
        return;
    }
    shot->Shot(transform.GetChild(1).Position(), *target);
}

void PanelPowerUpsElementsPistol::AnimationIsEnded() {
    // The power-up ends before the icon is asked to return, and showing the icon clears the "Hide"
    // flag that SetTarget's request had set.
    EventsHolderPanels::DeactivatePowerUp();
    EventsHolderPanels::ShowIconPistol();
}
