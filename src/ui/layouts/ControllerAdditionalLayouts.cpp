/*
 * Holds one pending action that runs when an additional layout is disabled. A setter records it
 * before the layout hides, and LaunchActionAfterDisabled runs it and resets it to None. There is a
 * single slot, so a later setter replaces an earlier one.
 */
#include "ui/layouts/ControllerAdditionalLayouts.h"

#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

using Action = ControllerAdditionalLayouts::ActionsAfterDisabled;

// Kept as a runtime system and not as a static, so the pending action belongs to the current
// Runtime and starts as None.
struct AdditionalLayoutsState : engine::RuntimeSystem {
    Action actionAfterDisabled = Action::None;
};

Action& Pending() {
    return engine::Runtime::Require().GetOrAddSystem<AdditionalLayoutsState>().actionAfterDisabled;
}

}  // namespace

ControllerAdditionalLayouts::ActionsAfterDisabled ControllerAdditionalLayouts::ActionAfterDisabled() {
    return Pending();
}

void ControllerAdditionalLayouts::SetActionOpenLayoutPrevious() {
    Pending() = Action::OpenLayoutPrevious;
}

void ControllerAdditionalLayouts::SetActionOpenPopUpLayoutChristmas() {
    Pending() = Action::OpenLayoutPopUpChristmas;
}

void ControllerAdditionalLayouts::LaunchActionAfterDisabled() {
    Action& pending = Pending();
    const Action action = pending;
    // The destructor resets the slot even if opening a layout throws, so an action is not run
    // twice. It runs last, so an action set during the opening is cleared as well.
    struct Clear {
        Action& pending;
        ~Clear() { pending = Action::None; }
    } clear{pending};
    // Tests the copy taken above, so a change to the slot during the first opening cannot trigger
    // the second.
    if (action == Action::OpenLayoutPopUpChristmas) OpenLayoutPopUpChristmas();
    if (action == Action::OpenLayoutPrevious) OpenLayoutPrevious();
}

void ControllerAdditionalLayouts::OpenLayoutPrevious() {
    EventsHolderLayouts::OpenLayoutPrevious();
}

void ControllerAdditionalLayouts::OpenLayoutPopUpChristmas() {
    EventsHolderPopUpLayouts::OpenLayoutChristmas();
}
