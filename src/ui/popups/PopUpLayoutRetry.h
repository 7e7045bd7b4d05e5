#pragma once

#include "ui/popups/PopUpLayoutWithBoostersManager.h"

// The pop-up after a lost level: as the play pop-up, but its ways back (background and close button) clear
// the chosen boosters and lead to the questionnaire screen.
class PopUpLayoutRetry : public PopUpLayoutWithBoostersManager {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutRetry.
    void SubscribeToEvents() override;
    // ResetBoosters, LoadSceneMain, then hides.
    void ClickBackground() override;
    // LoadSceneMain, ResetBoosters, then hides.
    void ClickButtonClose() override;
};
