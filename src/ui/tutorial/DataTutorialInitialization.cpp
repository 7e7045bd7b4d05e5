/*
 * Decides, when the check event arrives, whether the current level opens a tutorial layout. The
 * level number comes from TutorialAbstract::CurrentLevelNumber and is compared with two separate
 * settings lists, so a level in both opens both layouts, the guided one first. The handlers are
 * attached in OnEnable and must be detached in the same pairs in OnDisable.
 */
#include "ui/tutorial/DataTutorialInitialization.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderTutorial.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/tutorial/TutorialAbstract.h"

void DataTutorialInitialization::OnEnable() {
    EventsHolderTutorial::OnCheckIfNeedBeginTutorial.Subscribe(
        this, &DataTutorialInitialization::CheckIfNeedBeginTutorial);
    EventsHolderTutorial::OnTutorialAnimationEventClose.Subscribe(
        this, &DataTutorialInitialization::TutorialAnimationEventClose);
}

void DataTutorialInitialization::OnDisable() {
    EventsHolderTutorial::OnCheckIfNeedBeginTutorial.Unsubscribe(
        this, &DataTutorialInitialization::CheckIfNeedBeginTutorial);
    EventsHolderTutorial::OnTutorialAnimationEventClose.Unsubscribe(
        this, &DataTutorialInitialization::TutorialAnimationEventClose);
}

void DataTutorialInitialization::CheckIfNeedBeginTutorial() {
    // This is 0 while no level is being played, so nothing opens then unless a list contains 0.
    const int level = TutorialAbstract::CurrentLevelNumber();
    for (const int tutorialLevel : AccessorGameSessionSettings::LevelBeginTutorial()) {
        if (tutorialLevel != level) continue;
        // Only the guided tutorial turns taps off here; the page with icons sets its touch state
        // itself in TutorialIconsManager::OnEnable.
        TouchSystemPlayableObject::ActivateStateTappingOff();
        EventsHolderAdditionalLayouts::OpenLayoutTutorial();
    }
    for (const int iconsLevel : AccessorGameSessionSettings::LevelTutorialWithIcons()) {
        if (iconsLevel == level) EventsHolderAdditionalLayouts::OpenLayoutTutorialWithIcons();
    }
}

void DataTutorialInitialization::TutorialAnimationEventClose() {
    StartCoroutine(Pause());
}

engine::Routine DataTutorialInitialization::Pause() {
    co_await engine::WaitForSeconds(_delay);
}
