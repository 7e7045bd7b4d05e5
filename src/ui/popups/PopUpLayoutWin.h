#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The pop-up after a won level: the score and the three result stars. Its background leads to the
// questionnaire screen.
class PopUpLayoutWin : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderCommon::OnLevelFinishedPopapLaunch with true; false opens nothing.
    void SubscribeToEvents() override;
    // LoadSceneMain, then hides.
    void ClickBackground() override;

private:
    void LevelFinishedPopupLaunch(bool userWon);
};
