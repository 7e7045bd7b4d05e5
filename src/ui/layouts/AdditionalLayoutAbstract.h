#pragma once

#include "ui/layouts/HiddenLayoutAbstract.h"

// A full-screen layout on the additional-layout canvas. Its follow-up actions are those of
// ControllerAdditionalLayouts; the end of its hide clip switches the canvas off.
class AdditionalLayoutAbstract : public HiddenLayoutAbstract {
public:
    // The base, then the background, back and close taps of EventsHolderAdditionalLayouts (removed again
    // after the base's removals).
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    // ControllerAdditionalLayouts::LaunchActionAfterDisabled, then the base handler.
    void OnDisable() override;
    // The base opening, then the additional canvas and the pop-up sound.
    void OpenLayout() override;

    // Each hides the layout.
    virtual void ClickBackground();
    virtual void ClickButtonBack();
    virtual void ClickButtonClose();

    // Shows the canvas's background (bound where a layout wants it).
    void ShowBackground();

protected:
    AdditionalLayoutAbstract() = default;
    AdditionalLayoutAbstract(const AdditionalLayoutAbstract&) = default;
};
