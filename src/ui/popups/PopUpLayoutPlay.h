#pragma once

#include "ui/popups/PopUpLayoutWithBoostersManager.h"

// The pop-up before a level: the inspected level's number and goals and the booster toggles. Its play
// button loads the level when a life is left (otherwise the buy-lives pop-up comes first) and hides it;
// leaving it by the background clears the boosters chosen for the level.
class PopUpLayoutPlay : public PopUpLayoutWithBoostersManager {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutPlay.
    void SubscribeToEvents() override;
    // ResetBoosters, then hides.
    void ClickBackground() override;
};
