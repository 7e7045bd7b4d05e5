#include "ui/layouts/PopUpLayoutAbstract.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/log/Log.h"
#include "tools/OnPlixPlixSimulation.h"
#include "ui/layouts/ControllerPopUpLayouts.h"

void PopUpLayoutAbstract::SubscribeToEventsAfterEnable() {
    HiddenLayoutAbstract::SubscribeToEventsAfterEnable();
    using P = EventsHolderPopUpLayouts;
    P::OnClickBackground.Subscribe(this, &PopUpLayoutAbstract::ClickBackground);
    P::OnClickButtonClose.Subscribe(this, &PopUpLayoutAbstract::ClickButtonClose);
    P::OnClickButtonHider.Subscribe(this, &PopUpLayoutAbstract::ClickButtonHider);
    P::OnClickButtonWinStreak.Subscribe(this, &PopUpLayoutAbstract::ClickButtonWinStreak);
}

void PopUpLayoutAbstract::UnsubscribeFromEventsBeforeDisable() {
    HiddenLayoutAbstract::UnsubscribeFromEventsBeforeDisable();
    using P = EventsHolderPopUpLayouts;
    P::OnClickBackground.Unsubscribe(this, &PopUpLayoutAbstract::ClickBackground);
    P::OnClickButtonClose.Unsubscribe(this, &PopUpLayoutAbstract::ClickButtonClose);
    P::OnClickButtonHider.Unsubscribe(this, &PopUpLayoutAbstract::ClickButtonHider);
    P::OnClickButtonWinStreak.Unsubscribe(this, &PopUpLayoutAbstract::ClickButtonWinStreak);
}

void PopUpLayoutAbstract::OnDisable() {
    // A pop-up torn down with the scene or the application leads nowhere.
    if (!IsTearingDown()) ControllerPopUpLayouts::LaunchActionAfterDisabled();
    HiddenLayoutAbstract::OnDisable();
}

void PopUpLayoutAbstract::OpenLayout() {
    HiddenLayoutAbstract::OpenLayout();
    EventsHolderPopUpLayouts::EnableCanvas();
    EventsHolderPopUpLayouts::ShowBackground();
    EventsHolderAudio::LayoutPopUp();
}

void PopUpLayoutAbstract::HideLayout() {
    if (ControllerPopUpLayouts::LastLayout()) EventsHolderPopUpLayouts::HideBackground();
    HiddenLayoutAbstract::HideLayout();
}

void PopUpLayoutAbstract::ClickBackground() {
    HideLayout();
}

void PopUpLayoutAbstract::ClickButtonClose() {
    HideLayout();
}

void PopUpLayoutAbstract::ClickButtonHider() {
    HideLayout();
}

void PopUpLayoutAbstract::ClickButtonWinStreak() {
    OpenLayoutWinStreak();
    HideLayout();
}

void PopUpLayoutAbstract::OpenLayoutWinStreak() {
    SetLayoutWillBePrevious(true);
    ControllerPopUpLayouts::SetActionOpenLayoutWinStreak();
}

void PopUpLayoutAbstract::ResetBoosters() {
    EventsHolderPlayerData::ResetStateBoosters();
}

void PopUpLayoutAbstract::OpenLayoutRetry() {
    ControllerPopUpLayouts::SetActionOpenLayoutRetry();
}

void PopUpLayoutAbstract::SetActionOpenLayoutPrevious() {
    if (CheckIfPreviousLayoutsIsClear()) {
        HideLayout();
        return;
    }
    ControllerPopUpLayouts::SetActionOpenLayoutPrevious();
}

void PopUpLayoutAbstract::LoadLevelIfHaveEnoughLives() {
    if (AccessorPlayerData::PlayerLifes() >= 1) {
        LoadSceneGame();
        return;
    }
    SetLayoutWillBePrevious(true);
    ControllerPopUpLayouts::SetActionOpenLayoutBuyLives();
}

void PopUpLayoutAbstract::LoadSceneGame() {
    ControllerPopUpLayouts::SetActionLoadSceneGame();
}

void PopUpLayoutAbstract::LoadSceneMain() {
    OnPlixPlixSimulation::Require().EnableContent();
    Log::LogOut("On Plix Simulation");
}

void PopUpLayoutAbstract::OpenLayoutOn(Event<>& opening) {
    opening.Subscribe(this, &PopUpLayoutAbstract::OpenLayout);
}
