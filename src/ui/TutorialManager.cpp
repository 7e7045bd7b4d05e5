/*
 * Moves the guided tutorial one step on each activation event. The state sits in a system of the
 * runtime, not in the component, so the static accessors and any TutorialManager share one value.
 * ActiveTutorial picks a case by state and level, raises the tutorial events and stores the next
 * state; OnDisable turns End back into None.
 */
#include "ui/TutorialManager.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderTutorial.h"
#include "core/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/GameObject.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/tutorial/AdditionalLayoutTutorial.h"
#include "ui/tutorial/TutorialPopupAnimation.h"
#include "ui/tutorial/TutorialSupport.h"

namespace {

// The tutorial's place for the whole run (a fresh run starts without a tutorial).
struct TutorialStateSystem : engine::RuntimeSystem {
    // The system is created by the first call that asks for it, so this initial value is what a
    // fresh run reads.
    TutorialStateType state = TutorialStateType::None;
};

// Gives a reference into the system, which lets SetTutorialState write through it.
TutorialStateType& State() {
    return engine::Runtime::Require().GetOrAddSystem<TutorialStateSystem>().state;
}

// The multiple of the booster combine time that the booster step of levels 2 and 3 waits.
constexpr float BoosterStepDelayFactor = 1.6f;

}  // namespace

TutorialStateType TutorialManager::TutorialState() {
    return State();
}

void TutorialManager::SetTutorialState(TutorialStateType state) {
    State() = state;
}

void TutorialManager::SubscribesEvents() {
    using T = EventsHolderTutorial;
    T::OnClickTutorialStep.Subscribe(this, &TutorialManager::ClickTutorialStep);
    T::OnTutorialAnimationEventClose.Subscribe(this, &TutorialManager::TutorialAnimationEventClose);
    T::OnActiveTutorial.Subscribe(this, &TutorialManager::ActiveTutorial);
}

void TutorialManager::UnSubscribesEvents() {
    using T = EventsHolderTutorial;
    // These three must mirror SubscribesEvents pair by pair; one left out would stay subscribed
    // after the layout closes.
    T::OnClickTutorialStep.Unsubscribe(this, &TutorialManager::ClickTutorialStep);
    T::OnTutorialAnimationEventClose.Unsubscribe(this, &TutorialManager::TutorialAnimationEventClose);
    T::OnActiveTutorial.Unsubscribe(this, &TutorialManager::ActiveTutorial);
}

void TutorialManager::OnDisable() {
    TutorialAbstract::OnDisable();
    // In any other state the progress is kept: level 1 closed in StepTwo goes on with its second
    // stage at the next activation.
    if (TutorialState() != TutorialStateType::End) return;
    TouchSystemPlayableObject::DeactivateStateTutorial();
    EventsHolderTutorial::EnableButtonSetting();
    // Without this reset the next activation would land in the End case and do nothing.
    SetTutorialState(TutorialStateType::None);
}

void TutorialManager::ActiveTutorial() {
    const int level = CurrentLevelNumber();
    // Each call makes at most one move. Level 1 needs three calls (None to StepOne, to StepTwo, to
    // End); level 2 needs two, as its StepOne goes straight to End.
    switch (TutorialState()) {
        case TutorialStateType::None:
            TouchSystemPlayableObject::ActivateStateTutorial();
            EventsHolderTutorial::DisableButtonSetting();
            EventsHolderTutorial::DefineTutorialBallTarget();
            SetTutorialState(TutorialStateType::StepOne);
            break;
        case TutorialStateType::StepOne:
            if (level == 1) {
                StepOneForFirstLevel();
            } else if (level == 2 || level == 3) {
                // A combine time of 0.5 gives a delay of 0.8.
                GetBoosterFromScene(AccessorGameSessionSettings::BoosterCombineTime() *
                                    BoosterStepDelayFactor);
            }
            break;
        case TutorialStateType::StepTwo:
            if (level == 1) StepTwoForFirstLevel();
            break;
        case TutorialStateType::End:
            break;
    }
}

void TutorialManager::ClickTutorialStep() {
    TutorialPopupAnimation::DissapearAnimation();
}

void TutorialManager::TutorialAnimationEventClose() {
    if (AdditionalLayoutTutorial* layout = Layout()) layout->ClickButtonBack();
}

void TutorialManager::StepOneForFirstLevel() {
    EventsHolderTutorial::EnabledTutorialStepOne();
    // Stored only after the event call returns, so a handler run inside that call still reads
    // StepOne.
    SetTutorialState(TutorialStateType::StepTwo);
}

void TutorialManager::StepTwoForFirstLevel() {
    EventsHolderTutorial::EnabledTutorialLeveOneSecondStage();
    SetTutorialState(TutorialStateType::End);
}

void TutorialManager::GetBoosterFromScene(float delay) {
    EventsHolderTutorial::GetBoosterFromScene(delay);
    // End is stored without waiting for the delay, which is only passed on to the event.
    SetTutorialState(TutorialStateType::End);
}

// Jumps to End from whatever state holds, so the next OnDisable finishes the tutorial. Without a
// _tutorialSupport only the close area is skipped.
void TutorialManager::EventTriggerDisablingAnimation() {
    Log::LogOut("EventTriggerDisablingAnimation");
    // The full-screen close area is used once: left up, it would end a replayed tutorial after its first
    // page.
    if (TutorialSupport* support = _tutorialSupport.Get()) DisableObject(support->_btnClose.Get());
    TutorialPopupAnimation::DissapearAnimation();
    SetTutorialState(TutorialStateType::End);
}

AdditionalLayoutTutorial* TutorialManager::Layout() const {
    return GetGameObject().GetComponent<AdditionalLayoutTutorial>();
}
