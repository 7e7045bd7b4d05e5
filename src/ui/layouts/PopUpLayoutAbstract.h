#pragma once

#include "core/events/Event.h"
#include "ui/layouts/HiddenLayoutAbstract.h"

// A pop-up: a hidden layout on the pop-up canvas, with the canvas's dimmed background behind it.
//
// Closing: a control sets the follow-up action (ControllerPopUpLayouts), when there is one, and hides the
// pop-up; the background hides with it only when no pop-up follows. At the end of the hide clip the pop-up
// is disabled, and its disabling handler first runs the follow-up (which opens the next pop-up while this one
// still hears the back-stack events), then lets go of its subscriptions, passes itself to the follow-up when
// it was marked to come back, and releases its tap count last, so field taps stay off across the hand-over.
// A pop-up that sets a follow-up action must also close, since the action runs only when it is disabled.
class PopUpLayoutAbstract : public HiddenLayoutAbstract {
public:
    // The base, then the four click events of EventsHolderPopUpLayouts (removed again after the base's
    // removals): only open pop-ups hear them.
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    // ControllerPopUpLayouts::LaunchActionAfterDisabled, then the base handler.
    void OnDisable() override;
    // The base opening, then raises the pop-up canvas, its background and the pop-up sound.
    void OpenLayout() override;
    // Stops answering (its controls and click events do nothing from here on), hides the background first
    // when this is the last pop-up, then the base hiding.
    void HideLayout() override;
    // Whether the pop-up still takes choices: from its opening until it starts to hide.
    bool Answering() const { return _answering; }

    // Each hides the pop-up, while it is answering.
    virtual void ClickBackground();
    virtual void ClickButtonClose();
    virtual void ClickButtonHider();
    // OpenLayoutWinStreak, then hides.
    virtual void ClickButtonWinStreak();

    // Comes back after the win-streak pop-up that follows it.
    void OpenLayoutWinStreak();
    // Clears the boosters chosen for the next level.
    void ResetBoosters();
    void OpenLayoutRetry();
    // With an empty back stack: hides, with no action. Otherwise: the follow-up reopens the top of the stack,
    // and the caller hides the pop-up itself.
    void SetActionOpenLayoutPrevious();
    // The play button's step: with a life left the follow-up loads the game view; without, the pop-up comes
    // back after the buy-lives pop-up. It does not hide the pop-up.
    void LoadLevelIfHaveEnoughLives();
    void LoadSceneGame();
    // The way back from a level: shows the questionnaire screen (no follow-up, no hiding).
    void LoadSceneMain();

protected:
    PopUpLayoutAbstract() = default;
    PopUpLayoutAbstract(const PopUpLayoutAbstract&) = default;

    // For the concrete pop-ups' SubscribeToEvents: opens this pop-up on `opening`, for the whole run.
    void OpenLayoutOn(Event<>& opening);

private:
    // Through the pop-up's canvas group, so that every control below it refuses while it hides.
    void SetAnswering(bool answering);

    bool _answering = false;
};
