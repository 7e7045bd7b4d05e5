#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The terms pop-up of the first start. Accepting stores the acceptance; the close button and declining quit
// the application; a tap on the background does nothing. When it is disabled after closing, start-up goes on:
// the splash hides and the first-round check runs.
class PopUpLayoutTerms : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutTerms.
    void SubscribeToEvents() override;
    // The base's closing steps, then HideSplashScreen and CheckIfNeedToLaunchRoundFirst, in this order.
    void OnDisable() override;
    void ClickBackground() override {}
    // CloseApplication.
    void ClickButtonClose() override;

    // The accept button: the terms are accepted (stored and saved). The button also hides the pop-up.
    void AcceptTerms();
    // The decline button: quits the application.
    void CloseApplication();
};
