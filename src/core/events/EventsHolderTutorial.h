/*
 * Declares the tutorial's events as static pairs, an event to subscribe to and a callable that
 * raises it, so no instance of the struct is needed.
 */
#pragma once

#include "core/events/RaiseOperation.h"

// The tutorial: start check, steps, closing animation.
struct EventsHolderTutorial {
    REEFPOP_BUS_EVENT(OnCheckIfNeedBeginTutorial, CheckIfNeedBeginTutorial);
    REEFPOP_BUS_EVENT(OnActiveTutorial, ActiveTutorial);
    REEFPOP_BUS_EVENT(OnEnabledTutorialStepOne, EnabledTutorialStepOne);
    REEFPOP_BUS_EVENT(OnEnabledTutorialLeveOneSecondStage, EnabledTutorialLeveOneSecondStage);
    REEFPOP_BUS_EVENT(OnTutorialAnimationEventClose, TutorialAnimationEventClose);
    REEFPOP_BUS_EVENT(OnDefineTutorialBallTarget, DefineTutorialBallTarget);
    // Unlike its neighbours this event carries a payload, so raising it takes one float argument.
    REEFPOP_BUS_EVENT(OnGetBoosterFromScene, GetBoosterFromScene, float /*delay*/);
    REEFPOP_BUS_EVENT(OnClickTutorialStep, ClickTutorialStep);
    REEFPOP_BUS_EVENT(OnEnableButtonSetting, EnableButtonSetting);
    REEFPOP_BUS_EVENT(OnDisableButtonSetting, DisableButtonSetting);
};
