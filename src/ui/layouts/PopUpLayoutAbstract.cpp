/*
 * Runs a pop-up from opening to hand-over: opening switches its controls on and raises canvas,
 * background and sound, while hiding switches them off and starts the clips. The click handlers
 * act only while _answering is true, and follow-ups wait in ControllerPopUpLayouts until the
 * pop-up is disabled. A handler sets its follow-up before it calls HideLayout, because hiding
 * reads LastLayout to decide about the background.
 */
#include "ui/layouts/PopUpLayoutAbstract.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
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
    // With the win-streak action, the launch above has opened that pop-up by now, so it is active
    // when the base handler passes this one on. In the reverse order it would not yet be there to
    // stack it.
    HiddenLayoutAbstract::OnDisable();
}

void PopUpLayoutAbstract::OpenLayout() {
    // A pop-up reopened from a back stack was left not answering by its last HideLayout, so it is
    // switched on again here.
    SetAnswering(true);
    HiddenLayoutAbstract::OpenLayout();
    EventsHolderPopUpLayouts::EnableCanvas();
    EventsHolderPopUpLayouts::ShowBackground();
    EventsHolderAudio::LayoutPopUp();
}

void PopUpLayoutAbstract::HideLayout() {
    // From the first frame of its hide clip the pop-up takes no more choices: a second tap on a buy button
    // would buy twice.
    SetAnswering(false);
    // Has to be read now, since the launch resets the flag to true. With the buy-lives action it
    // is false and the background stays.
    if (ControllerPopUpLayouts::LastLayout()) EventsHolderPopUpLayouts::HideBackground();
    HiddenLayoutAbstract::HideLayout();
}

void PopUpLayoutAbstract::SetAnswering(bool answering) {
    _answering = answering;
    engine::GameObject& object = GetGameObject();
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    // Added on first need, so the object does not have to be prepared with a group; later calls
    // find this one.
    if (group == nullptr) group = &object.AddComponent<engine::CanvasGroup>();
    group->SetInteractable(answering);
}

void PopUpLayoutAbstract::ClickBackground() {
    // The click arrives over the bus, not through a control of this pop-up, so the canvas group
    // does not stop it and the flag has to.
    if (_answering) HideLayout();
}

void PopUpLayoutAbstract::ClickButtonClose() {
    if (_answering) HideLayout();
}

void PopUpLayoutAbstract::ClickButtonHider() {
    if (_answering) HideLayout();
}

void PopUpLayoutAbstract::ClickButtonWinStreak() {
    if (!_answering) return;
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
    // With nothing stacked, the action would open nothing, yet its LastLayout of false would keep
    // the canvas and background.
    if (CheckIfPreviousLayoutsIsClear()) {
        HideLayout();
        return;
    }
    ControllerPopUpLayouts::SetActionOpenLayoutPrevious();
}

void PopUpLayoutAbstract::LoadLevelIfHaveEnoughLives() {
    // One life is enough: 1 sets the game action, 0 marks the pop-up to return and sets the
    // buy-lives action.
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
    // OpenLayout is virtual, so a derived pop-up's override is the one that runs.
    opening.Subscribe(this, &PopUpLayoutAbstract::OpenLayout);
}
