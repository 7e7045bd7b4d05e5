#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/panels/PanelSceneGameAbstract.h"

// The pistol's effect. When the player has picked a target it launches the power-up, takes one pistol from
// the stock and hides the pistol icon; once the icon is hidden it aims the pistol on the far side of the
// target and plays the shot, whose clip fires the bullet (Fire) and ends the power-up (AnimationIsEnded).
class PanelPowerUpsElementsPistol final : public PanelSceneGameAbstract {
public:
    enum class FirePosition : std::int32_t { Left = 0, Right = 1 };

    PanelPowerUpsElementsPistol() = default;
    PanelPowerUpsElementsPistol(const PanelPowerUpsElementsPistol&) = default;

    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void SetTarget(engine::GameObject* target);
    // Picks the side: a target left of the middle of this panel's rectangle on screen makes the right pistol
    // fire, any other the left one; aims it and fires its trigger.
    void PlayAnimation();
    // Turns the side's pistol (about the axis facing the viewer) to point at the target.
    void SetPistolPosition(FirePosition side);
    // Clip event: a bullet leaves the side's muzzle (the pistol's second child) for the target.
    void Fire();
    // Clip event: the power-up is over and the pistol icon shows again.
    void AnimationIsEnded();
    void CreateBullet(engine::GameObject& pistol);

    engine::GameObject* Target() const { return _target.Get(); }
    static FirePosition CurrentFirePosition() { return _firePosition; }
    engine::GameObject* Pistol(FirePosition side) const;

    // Editor-set.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _fireLeft;
    engine::Ref<engine::GameObject> _fireRight;

private:
    // One side for every pistol panel.
    static inline FirePosition _firePosition = FirePosition::Left;

    engine::Ref<engine::GameObject> _target;
};
