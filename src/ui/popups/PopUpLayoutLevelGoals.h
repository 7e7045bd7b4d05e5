#pragma once

#include "engine/runtime/Routine.h"
#include "ui/layouts/PopUpLayoutAbstract.h"

// The level-goals pop-up at the start of a level. It closes by itself DelayClose seconds after it opened, or
// at once on a tap on the background or when the camera has arrived at the level's start
// (EventsHolderPopUpLayouts::OnCloseLayoutLevelGoals), whichever comes first. Once closed it asks whether a
// tutorial begins. As every hidden layout it holds a counted tap block while it is open.
class PopUpLayoutLevelGoals : public PopUpLayoutAbstract {
public:
    PopUpLayoutLevelGoals() = default;
    explicit PopUpLayoutLevelGoals(float delayClose) : _delayClose(delayClose) {}

    // Opens on OnOpenLayoutLevelGoals; closes on OnCloseLayoutLevelGoals while open.
    void SubscribeToEvents() override;
    // The base's enabling (which takes the tap block), then RunDelay.
    void OnEnable() override;
    // The base's closing steps, then EventsHolderTutorial::CheckIfNeedBeginTutorial.
    void OnDisable() override;
    // Stops the timer and hides.
    void ClickBackground() override;

    // Starts the close timer again.
    void RunDelay();
    void StopDelay();

    float DelayClose() const { return _delayClose; }
    void SetDelayClose(float seconds) { _delayClose = seconds; }

private:
    engine::Routine CloseAfterDelay();
    // The camera's arrival: ignored unless the pop-up is open, so a late arrival never hides the background
    // of another pop-up.
    void CloseLayoutLevelGoals();

    float _delayClose = 3.0f;
    engine::RoutineHandle _closeTimer;
};
