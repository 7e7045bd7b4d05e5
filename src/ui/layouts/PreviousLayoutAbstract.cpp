/*
 * Hands layouts from one to the next over the event bus, so a closing layout needs no pointer to
 * its follower. A marked layout announces itself when disabled, the active ones stack it, and a
 * later open-previous event reopens the latest entry.
 */
#include "ui/layouts/PreviousLayoutAbstract.h"

#include "core/events/EventsHolderLayouts.h"
#include "engine/scene/GameObject.h"

void PreviousLayoutAbstract::Initialize() {
    LayoutAbstract::Initialize();
    CreateListPreviousLayouts();
}

void PreviousLayoutAbstract::SubscribeToEventsAfterEnable() {
    LayoutAbstract::SubscribeToEventsAfterEnable();
    EventsHolderLayouts::OnPassLayoutPrevious.Subscribe(this, &PreviousLayoutAbstract::AddPreviousLayout);
    EventsHolderLayouts::OnOpenLayoutPrevious.Subscribe(this, &PreviousLayoutAbstract::OpenLayoutPrevious);
}

void PreviousLayoutAbstract::UnsubscribeFromEventsBeforeDisable() {
    LayoutAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderLayouts::OnPassLayoutPrevious.Unsubscribe(this, &PreviousLayoutAbstract::AddPreviousLayout);
    EventsHolderLayouts::OnOpenLayoutPrevious.Unsubscribe(this, &PreviousLayoutAbstract::OpenLayoutPrevious);
}

void PreviousLayoutAbstract::OnDisable() {
    LayoutAbstract::OnDisable();
    if (!_layoutWillBePrevious) return;
    // Cleared before the pass, and during teardown too, so one mark gives at most one pass.
    _layoutWillBePrevious = false;
    if (!IsTearingDown()) PassLayoutPrevious();
}

void PreviousLayoutAbstract::PassLayoutPrevious() {
    EventsHolderLayouts::PassLayoutPrevious(this);
}

void PreviousLayoutAbstract::AddPreviousLayout(PreviousLayoutAbstract* layout) {
    // Each subscriber filters for itself. Duplicates are not checked: a layout passed twice is
    // stacked twice.
    if (layout == nullptr || layout == this || !GetGameObject().ActiveInHierarchy()) return;
    _previousLayouts.emplace_back(layout);
}

void PreviousLayoutAbstract::OpenLayoutPrevious() {
    // With A below B and B destroyed, the first round drops B and the second opens A.
    while (!_previousLayouts.empty()) {
        // Off the stack before it opens, so whatever the opening stacks here stays on top.
        PreviousLayoutAbstract* previous = _previousLayouts.back().Get();
        _previousLayouts.pop_back();
        if (previous != nullptr) {
            previous->OpenLayout();
            return;
        }
    }
}
