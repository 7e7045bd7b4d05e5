/*
 * Builds a stage's trigger box and turns the first accepted ball into a stage change. An entering
 * collider passes through the armed and stage tests, then the registry lookup, then the kind test;
 * a collider refused at any of them leaves the zone armed. Only a full pass raises the events and
 * disarms the zone.
 */
#include "level/StageTrigger.h"

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "field/IFieldObject.h"
#include "field/INormalColoredBallObject.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "ui/TutorialManager.h"

// Corners at (-2, 1) and (4, 3) give a 6 by 2 box. The max marker must lie above and to the right
// of the min one for a positive size.
void StageTrigger::Construct(const engine::GameObject& min, const engine::GameObject& max, int nextStage,
                             int ownStage) {
    engine::BoxCollider2D& collider = GetGameObject().AddComponent<engine::BoxCollider2D>();
    const engine::Vector3 low = min.GetTransform().Position();
    const engine::Vector3 high = max.GetTransform().Position();
    collider.SetSize({high.x - low.x, high.y - low.y});
    _collider = &collider;
    _naxtStage = nextStage;
    _ownStage = ownStage;
    collider.SetIsTrigger(true);
}

engine::Routine StageTrigger::Await(float delay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

void StageTrigger::OpenTutorialIfRunning() {
    if (TutorialManager::TutorialState() != TutorialStateType::None)
        EventsHolderAdditionalLayouts::OpenLayoutTutorial();
}

void StageTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    // A negative _ownStage skips the stage comparison.
    if (!isActive || (_ownStage >= 0 && AccessorPlayerData::Stage() != _ownStage)) return;
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Checked before the entry is fetched, so colliders unknown to the registry, such as scenery,
    // end here.
    if (!registry.CheckIfColliderIsPlayableObject(other)) return;
    const PoolManagerDataContainer& entry = registry.GetPoolManagerDataContainerByCollider(other);
    // The entry must hold both interfaces; one alone is not enough.
    if (!entry.CheckIfContains(typeid(IFieldObject)) ||
        !entry.CheckIfContains(typeid(INormalColoredBallObject)))
        return;
    const int levelNum = LevelStorage::Require().CurrentLevel()->LevelNum();
    for (int tutorialLevel : AccessorGameSessionSettings::LevelBeginTutorial()) {
        if (tutorialLevel == levelNum)
            StartCoroutine(Await(TutorialReopenDelay, &StageTrigger::OpenTutorialIfRunning));
    }
    EventsHolderPlayableObject::ChangedStage(_naxtStage);
    EventsHolderTutorial::ActiveTutorial();
    isActive = false;
}
