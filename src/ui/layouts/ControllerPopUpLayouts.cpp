/*
 * Keeps one pending action and one flag for the pop-ups and, on launch, turns the action into a
 * bus event, a scene switch or a delayed call. The setters go through SetAction, which derives the
 * flag from the action; LaunchActionAfterDisabled later dispatches the action through Launch and
 * resets both. A setter has to run before the pop-up hides, because hiding reads LastLayout, and
 * before the pop-up is disabled, because that is when the launch happens.
 */
#include "ui/layouts/ControllerPopUpLayouts.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "core/tools/DelayUtilitiesStatic.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

using Action = ControllerPopUpLayouts::ActionsAfterDisabled;

// Held as a system of the runtime instead of in static variables, so a new runtime starts with
// None and true, the same values that a launch leaves behind.
struct PopUpLayoutsState : engine::RuntimeSystem {
    Action actionAfterDisabled = Action::None;
    bool lastLayout = true;
};

// Adds the state on first use, so callers need no set-up beyond a current runtime.
PopUpLayoutsState& State() {
    return engine::Runtime::Require().GetOrAddSystem<PopUpLayoutsState>();
}

// The actions that open another pop-up keep the pop-up canvas and its background for it.
bool KeepsCanvas(Action action) {
    // A range test on the enum's numbers: OpenLayoutWinStreak (6) lies within 1 to 7 and gives
    // true, OpenOnlineStore (8) gives false. A new action that opens a pop-up has to be numbered
    // within these bounds, or the bounds moved, else the canvas closes under the new pop-up.
    return action >= Action::OpenLayoutRetry && action <= Action::OpenLayoutPrevious;
}

// A function without parameters, so that it fits the Delegate<void()> used by LevelLose.
void RaiseLevelLost() {
    EventsHolderCommon::LevelFinishedPopupLaunch(false);
}

}  // namespace

ControllerPopUpLayouts::ActionsAfterDisabled ControllerPopUpLayouts::ActionAfterDisabled() {
    return State().actionAfterDisabled;
}

bool ControllerPopUpLayouts::LastLayout() {
    return State().lastLayout;
}

// Overrides the flag alone and leaves the pending action as it is.
void ControllerPopUpLayouts::SetLastLayoutTrue() {
    State().lastLayout = true;
}

void ControllerPopUpLayouts::SetLastLayoutFalse() {
    State().lastLayout = false;
}

// Writes action and flag together so that they agree: LoadSceneGame (10) is outside the kept
// range, so the flag becomes true. A direct SetLastLayoutTrue or SetLastLayoutFalse lasts only if
// it comes after the action's setter.
void ControllerPopUpLayouts::SetAction(ActionsAfterDisabled action) {
    PopUpLayoutsState& state = State();
    state.actionAfterDisabled = action;
    state.lastLayout = !KeepsCanvas(action);
}

void ControllerPopUpLayouts::SetActionOpenLayoutRetry() {
    SetAction(Action::OpenLayoutRetry);
}
void ControllerPopUpLayouts::SetActionOpenLayoutBuyLives() {
    SetAction(Action::OpenLayoutBuyLives);
}
void ControllerPopUpLayouts::SetActionOpenLayoutBuyBoostersLine() {
    SetAction(Action::OpenLayoutBuyBoostersLine);
}
void ControllerPopUpLayouts::SetActionOpenLayoutBuyBoostersCross() {
    SetAction(Action::OpenLayoutBuyBoostersCross);
}
void ControllerPopUpLayouts::SetActionOpenLayoutBuyBoostersMine() {
    SetAction(Action::OpenLayoutBuyBoostersMine);
}
void ControllerPopUpLayouts::SetActionOpenLayoutWinStreak() {
    SetAction(Action::OpenLayoutWinStreak);
}
void ControllerPopUpLayouts::SetActionOpenLayoutPrevious() {
    SetAction(Action::OpenLayoutPrevious);
}
void ControllerPopUpLayouts::SetActionOnlineStore() {
    SetAction(Action::OpenOnlineStore);
}
void ControllerPopUpLayouts::SetActionLoadSceneMain() {
    SetAction(Action::LoadSceneMain);
}
void ControllerPopUpLayouts::SetActionLoadSceneGame() {
    SetAction(Action::LoadSceneGame);
}
void ControllerPopUpLayouts::SetActionLevelLose() {
    SetAction(Action::LevelLose);
}

void ControllerPopUpLayouts::LaunchActionAfterDisabled() {
    PopUpLayoutsState& state = State();
    // The launch works on a copy, so a setter called while it runs cannot change which case is
    // taken.
    const Action action = state.actionAfterDisabled;
    // Cleared however the launch ends, so a failed one is never run again by a later pop-up.
    struct Clear {
        // A reference, so the reset reaches the runtime's own state.
        PopUpLayoutsState& state;
        // Runs after Launch has returned or thrown, so an action set by something the launch calls
        // is wiped too.
        ~Clear() {
            state.actionAfterDisabled = Action::None;
            state.lastLayout = true;
        }
    } clear{state};
    Launch(action);
}

void ControllerPopUpLayouts::Launch(ActionsAfterDisabled action) {
    switch (action) {
        case Action::None:
            // A pop-up closed without a follow-up comes through here with no effect, so the
            // disabling handler need not test for a pending action.
            return;
        case Action::OpenLayoutRetry:
            return OpenLayoutRetry();
        case Action::OpenLayoutBuyLives:
            return OpenLayoutBuyLives();
        case Action::OpenLayoutBuyBoostersLine:
            return OpenLayoutBuyBoostersLine();
        case Action::OpenLayoutBuyBoostersCross:
            return OpenLayoutBuyBoostersCross();
        case Action::OpenLayoutBuyBoostersMine:
            return OpenLayoutBuyBoostersMine();
        case Action::OpenLayoutWinStreak:
            return OpenLayoutWinStreak();
        case Action::OpenLayoutPrevious:
            return OpenLayoutPrevious();
        case Action::OpenOnlineStore:
            return OpenOnlineStore();
        case Action::LoadSceneMain:
            return LoadSceneMain();
        case Action::LoadSceneGame:
            return LoadSceneGame();
        case Action::LevelLose:
            return LevelLose();
    }
}

void ControllerPopUpLayouts::OpenLayoutRetry() {
    EventsHolderPopUpLayouts::OpenLayoutRetry();
}
void ControllerPopUpLayouts::OpenLayoutBuyLives() {
    EventsHolderPopUpLayouts::OpenLayoutBuyLives();
}
void ControllerPopUpLayouts::OpenLayoutBuyBoostersLine() {
    EventsHolderPopUpLayouts::OpenLayoutBuyBoostersLine();
}
void ControllerPopUpLayouts::OpenLayoutBuyBoostersCross() {
    EventsHolderPopUpLayouts::OpenLayoutBuyBoostersCross();
}
void ControllerPopUpLayouts::OpenLayoutBuyBoostersMine() {
    EventsHolderPopUpLayouts::OpenLayoutBuyBoostersMine();
}
void ControllerPopUpLayouts::OpenLayoutWinStreak() {
    EventsHolderPopUpLayouts::OpenLayoutWinStreak();
}
void ControllerPopUpLayouts::OpenLayoutPrevious() {
    EventsHolderLayouts::OpenLayoutPrevious();
}
void ControllerPopUpLayouts::OpenOnlineStore() {
    // The store is raised on the additional layouts' bus, not the pop-ups', which fits its flag of
    // true: the pop-up canvas is not kept for it.
    EventsHolderAdditionalLayouts::OpenLayoutStore();
}
void ControllerPopUpLayouts::LoadSceneMain() {
    SceneSwitcherEventHolder::LoadSceneMain();
}
void ControllerPopUpLayouts::LoadSceneGame() {
    SceneSwitcherEventHolder::LoadSceneGame();
}

void ControllerPopUpLayouts::LevelLose() {
    // Returns at once and leaves the event to the delay. The callback is a free function that
    // refers to no pop-up, since the one that set the action is already being disabled at this
    // point.
    DelayUtilitiesStatic::LaunchWithCoroutineDelay(Delegate<void()>(&RaiseLevelLost),
                                                   AccessorGameSessionSettings::LoseEventDuration);
}
