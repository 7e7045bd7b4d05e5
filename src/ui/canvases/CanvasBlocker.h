#pragma once

#include "ui/canvases/CanvasManagerAbstract.h"

// The full-screen tap blocker: a canvas that covers the screen and takes every tap while it is shown. It is a
// plain switch (EventsHolderBlocker): any deactivation hides it, however many activations came before.
class CanvasBlocker : public CanvasManagerAbstract {
public:
    enum class ClickType { None = 0, WinEvent = 1 };

    // The base, then DisableCanvas.
    void Initialize() override;
    void SubscribeToEvents() override;
    void ResetClickType() { _clickType = ClickType::None; }
    void SetClickTypeWinEvent() { _clickType = ClickType::WinEvent; }
    // Bound to the blocker's tap area: after a win it asks for the win layer to go; either way the type goes
    // back to None. It leaves the blocker up: whoever raised it lowers it.
    void Click();

    ClickType GetClickType() const { return _clickType; }

private:
    ClickType _clickType = ClickType::None;
};
