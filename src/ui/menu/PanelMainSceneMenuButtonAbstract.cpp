/*
 * Keeps the bar's buttons in step purely through events. A tap on an inactive button asks the
 * pager for the page and announces it as current; a finished drag reaches the same announcement
 * through the page index. Each button hears the announcement and sets its own state, the sender
 * included, so _active changes only in Activate and Deactivate.
 */
#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderMenuLayouts.h"
#include "engine/scene/Transform.h"

void PanelMainSceneMenuButtonAbstract::SubscribeToEvents() {
    CanvasElementAbstract::SubscribeToEvents();
    EventsHolderMenuLayouts::OnOpenedLayoutByIndex.Subscribe(
        this, &PanelMainSceneMenuButtonAbstract::ActivateButtonByIndex);
    // One announcement switches its own button on and the others off, which is why no button needs
    // to know its siblings.
    for (MenuPage page : MenuPageEvents::All) {
        if (page == _page) {
            MenuPageEvents::OnActivateButton(page).Subscribe(this,
                                                             &PanelMainSceneMenuButtonAbstract::Activate);
        } else {
            MenuPageEvents::OnActivateButton(page).Subscribe(this,
                                                             &PanelMainSceneMenuButtonAbstract::Deactivate);
        }
    }
}

void PanelMainSceneMenuButtonAbstract::SubscribeToEventsAfterEnable() {
    CanvasElementAbstract::SubscribeToEventsAfterEnable();
    PlayAnimationChageState();
}

void PanelMainSceneMenuButtonAbstract::OnPointerDown(engine::PointerEventData&) {
    EventsHolderAudio::Button();
}

// The state is read at release, before the click raises any event that could change it.
void PanelMainSceneMenuButtonAbstract::OnPointerUp(engine::PointerEventData&) {
    if (_active) {
        ActionClickWhenButtonActive();
    } else {
        ActionClickWhenButtonInactive();
    }
}

// Compares with the sibling index and not with _page, so the buttons must stand in the bar in the
// pager's order. The pager is not asked again, because it is already sliding there.
void PanelMainSceneMenuButtonAbstract::ActivateButtonByIndex(int index) {
    if (index == GetTransform().GetSiblingIndex()) Action();
}

void PanelMainSceneMenuButtonAbstract::ActionClickWhenButtonInactive() {
    MenuPageEvents::OpenLayout(_page);
    Action();
}

void PanelMainSceneMenuButtonAbstract::Action() {
    MenuPageEvents::ActivateButton(_page);
}

void PanelMainSceneMenuButtonAbstract::Activate() {
    _active = true;
    PlayAnimationChageState();
}

void PanelMainSceneMenuButtonAbstract::Deactivate() {
    _active = false;
    PlayAnimationChageState();
}

void PanelMainSceneMenuButtonAbstract::PlayAnimationChageState() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Activate", _active);
}
