#pragma once

#include "engine/scene/Ref.h"
#include "ui/TutorialStateType.h"
#include "ui/tutorial/TutorialAbstract.h"

class AdditionalLayoutTutorial;
class TutorialSupport;

// The state machine of the guided tutorial, on the tutorial layout's object. Each opening of the layout
// raises EventsHolderTutorial::OnActiveTutorial once; the manager, subscribed while the layout is open, then
// moves the state by the current level:
//   None     any level   tutorial touch state, menu button off, ball targets chosen      -> StepOne
//   StepOne  level 1     EnabledTutorialStepOne                                          -> StepTwo
//   StepOne  level 2, 3  GetBoosterFromScene(BoosterCombineTime x 1.6)                   -> End
//   StepTwo  level 1     EnabledTutorialLeveOneSecondStage                               -> End
// (other rows leave the state). A tutorial tap makes the panel disappear; the panel's closing animation sends
// the layout back; when the layout closes in End the tutorial is over: normal tapping, the menu button on,
// None.
//
// The state belongs to the run: it is not saved and survives level changes.
class TutorialManager : public TutorialAbstract {
public:
    TutorialManager() = default;
    TutorialManager(const TutorialManager&) = default;

    static TutorialStateType TutorialState();
    static void SetTutorialState(TutorialStateType state);

    void SubscribesEvents() override;
    void UnSubscribesEvents() override;
    // The base, then, in End, the tutorial ends.
    void OnDisable() override;

    void ActiveTutorial();
    // The tutorial tap: the panel disappears.
    void ClickTutorialStep();
    // The panel has closed: the layout's back operation.
    void TutorialAnimationEventClose();

    // Bound in the scene.
    void StepOneForFirstLevel();
    void StepTwoForFirstLevel();
    void GetBoosterFromScene(float delay);
    void EventTriggerDisablingAnimation();

    // The step component of the layout (not read here).
    engine::Ref<TutorialSupport> _tutorialSupport;

private:
    AdditionalLayoutTutorial* Layout() const;
};
