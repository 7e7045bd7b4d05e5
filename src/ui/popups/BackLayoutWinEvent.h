#pragma once

#include <functional>

#include "ui/layouts/LayoutAbstract.h"

// The win layer of the game view: it holds the finished field on screen, behind the full-screen blocker,
// until the player taps; then the win pop-up opens and the field is cleared. It is no pop-up: it has no back
// stack and takes no count of the tap block (the blocker stops taps while it is shown).
class BackLayoutWinEvent : public LayoutAbstract {
public:
    // The base, then hidden.
    void Initialize() override;
    // Enable on EventsHolderPanels::OnShowWinEvent and EndWinEvent on OnHideWinEvent, for the whole run.
    void SubscribeToEvents() override;
    // Shows the layer, then the win sound, the blocker with its win click type, and the in-game menu closed.
    void Enable() override;
    // Hides the layer, opens the win pop-up, takes the blocker down and clears the field.
    void EndWinEvent();
    void DisableObjectsAfterWin();

    // What clears the field after a win (the object registry's); none until one is set.
    static void SetClearFieldAfterWin(std::function<void()> clearField);

private:
    static std::function<void()>& ClearFieldAfterWin();
};
