#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Drives one show/hide animator of a layout (boolean "Show") and reports the ends of its clips. It sits on
// the animator's own object, on the layout or inside it. The show clip ends with the event "OpenedPanel"
// (also taken as "OpenedLayout"), the hide clip with "ClosedLayout"; since every closed event closes every
// open layout, one controller per layout carries it.
class ControllerAnimationShowHide : public engine::Component {
public:
    ControllerAnimationShowHide() = default;
    explicit ControllerAnimationShowHide(engine::Animator* animator) : _animator(animator) {}

    void OnEnable() override;
    void OnDisable() override;
    virtual void SubscribeToEventsAfterEnable() {}
    // Clip event at the end of the hide clip: raises EventsHolderLayouts::ClosedLayout.
    virtual void ClosedLayout();
    // Throw when the animator is missing.
    virtual void PlayAnimationShow();
    virtual void PlayAnimationHide();
    virtual void UnsubscribeFromEventsBeforeDisable() {}
    // Clip event at the end of the show clip: raises EventsHolderLayouts::OpenedLayout.
    void OpenedPanel();

    engine::Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

protected:
    engine::Ref<engine::Animator> _animator;
};
