#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "ui/layouts/ControllerAnimationShowHide.h"
#include "ui/layouts/PreviousLayoutAbstract.h"

// A layout shown and hidden by the animation controllers on it and below it. It is closed (inactive, as
// after initialisation), open (active, "Show" true) or hiding (active, "Show" false until a hide clip ends).
// The end of any layout's hide clip (EventsHolderLayouts::OnClosedLayout) disables every hidden layout that
// is open at that moment. While active it holds a block of the field's taps in its own name.
class HiddenLayoutAbstract : public PreviousLayoutAbstract {
public:
    // The base, then collects the controllers (inactive ones included), then Disable: it starts closed.
    void Initialize() override;
    // The base handler, then blocks the field's taps.
    void OnEnable() override;
    // The base handler, then lets go of its block.
    void OnDisable() override;
    // The base, then Disable on OnClosedLayout (removed again after the base's removals).
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    // Enable, then ShowLayout.
    void OpenLayout() override;
    // Closes at once, without the hide clip.
    virtual void CloseLayout();
    // PlayAnimationShow / PlayAnimationHide on each controller, in order.
    virtual void ShowLayout();
    virtual void HideLayout();

    const std::vector<engine::Ref<ControllerAnimationShowHide>>& ControllersAnimationShowHide() const {
        return _controllersAnimationShowHide;
    }

protected:
    HiddenLayoutAbstract() = default;
    HiddenLayoutAbstract(const HiddenLayoutAbstract&) = default;

private:
    std::vector<engine::Ref<ControllerAnimationShowHide>> _controllersAnimationShowHide;
};
