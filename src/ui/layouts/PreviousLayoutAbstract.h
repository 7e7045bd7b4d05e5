#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "ui/layouts/LayoutAbstract.h"

// A layout that can come back after the layout it opened has closed: its back stack holds the layouts that
// it replaced, the top at the end.
//
// A layout that must return sets LayoutWillBePrevious, sets a follow-up action and hides. When it is then
// disabled it passes itself on EventsHolderLayouts::OnPassLayoutPrevious, and every layout active at that
// moment (normally the follow-up just opened) pushes it on its stack. The follow-up returns to it through
// OnOpenLayoutPrevious, which it still hears while its own disabling runs the follow-up action. Entries left
// on a stack stay for the layout's next return.
class PreviousLayoutAbstract : public LayoutAbstract {
public:
    // The base, then CreateListPreviousLayouts.
    void Initialize() override;
    // The base, then AddPreviousLayout on OnPassLayoutPrevious and OpenLayoutPrevious on OnOpenLayoutPrevious
    // (removed again after the base's removals).
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    // The base handler, then, when the layout was marked, PassLayoutPrevious and the mark cleared.
    void OnDisable() override;

    virtual void OpenLayout() {}
    // Raises EventsHolderLayouts::PassLayoutPrevious with this layout.
    virtual void PassLayoutPrevious();

    bool LayoutWillBePrevious() const { return _layoutWillBePrevious; }
    void SetLayoutWillBePrevious(bool willBePrevious) { _layoutWillBePrevious = willBePrevious; }
    // Marks the layout to be stacked when it is next disabled (an editor binding).
    void SetLayoutAsPrevious() { _layoutWillBePrevious = true; }

    bool CheckIfPreviousLayoutsIsClear() const { return _previousLayouts.empty(); }
    void CreateListPreviousLayouts() { _previousLayouts.clear(); }
    void ClearListPreviousLayouts() { _previousLayouts.clear(); }
    // Pushes a passed layout while this layout's object is active; otherwise (and for itself or nothing)
    // the pass is dropped.
    void AddPreviousLayout(PreviousLayoutAbstract* layout);
    // Takes the top of the stack and opens it; nothing when the stack is empty. A stacked layout that has
    // been destroyed meanwhile is dropped and the next one below is taken.
    void OpenLayoutPrevious();

    const std::vector<engine::Ref<PreviousLayoutAbstract>>& PreviousLayouts() const {
        return _previousLayouts;
    }

protected:
    PreviousLayoutAbstract() = default;
    PreviousLayoutAbstract(const PreviousLayoutAbstract&) = default;

private:
    std::vector<engine::Ref<PreviousLayoutAbstract>> _previousLayouts;
    bool _layoutWillBePrevious = false;
};
