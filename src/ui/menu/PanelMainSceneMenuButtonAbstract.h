#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "ui/elements/CanvasElementAbstract.h"
#include "ui/menu/MenuPage.h"

// A button of the main menu's bottom bar, standing among its siblings at the index of its page. Exactly one
// button is active: the one whose page is current. A tap on an inactive button asks the pager for its page
// and marks it current; a tap on the active one does what the page's button does when its page is shown
// (nothing, except on the map).
class PanelMainSceneMenuButtonAbstract : public CanvasElementAbstract,
                                         public engine::IPointerDownHandler,
                                         public engine::IPointerUpHandler {
public:
    // Once: a page chosen by a drag, and the five pages' activation notices (its own activates it, the
    // others deactivate it).
    void SubscribeToEvents() override;
    // An animator starts over when it is enabled: the look is put back to the state.
    void SubscribeToEventsAfterEnable() override;

    // The button sound.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // ActionClickWhenButtonActive while active, otherwise ActionClickWhenButtonInactive.
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Action when the index is the button's own sibling index.
    virtual void ActivateButtonByIndex(int index);
    // Asks the pager for the page, then Action.
    virtual void ActionClickWhenButtonInactive();
    virtual void ActionClickWhenButtonActive() {}
    // Announces the page as current.
    virtual void Action();
    virtual void Activate();
    virtual void Deactivate();
    // The animator's boolean "Activate" follows Active.
    virtual void PlayAnimationChageState();

    bool Active() const { return _active; }
    MenuPage Page() const { return _page; }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

protected:
    explicit PanelMainSceneMenuButtonAbstract(MenuPage page) : _page(page) {}
    PanelMainSceneMenuButtonAbstract(const PanelMainSceneMenuButtonAbstract&) = default;

private:
    MenuPage _page;
    engine::Ref<engine::Animator> _animator;
    bool _active = false;
};
