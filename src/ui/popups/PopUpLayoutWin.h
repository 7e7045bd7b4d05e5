#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The pop-up after a won level: the score and the three result stars. Its background and its close button
// lead to the questionnaire screen: behind it lies only the cleared field.
class PopUpLayoutWin : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderCommon::OnLevelFinishedPopapLaunch with true; false opens nothing.
    void SubscribeToEvents() override;
    // LoadSceneMain, then hides.
    void ClickBackground() override;
    // As the background.
    void ClickButtonClose() override;

private:
    void LevelFinishedPopupLaunch(bool userWon);
};
