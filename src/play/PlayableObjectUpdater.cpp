/*
 * Runs a timed pass over the active field objects: level-built starts a single coroutine, which
 * waits, calls UpdateFieldObjects and waits again until OnDisable ends it. The handle _loop is the
 * guard that keeps a second level-built from starting another loop.
 */
#include "play/PlayableObjectUpdater.h"

#include <typeinfo>

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "field/IFieldObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

void PlayableObjectUpdater::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &PlayableObjectUpdater::LaunchUpdater);
}

void PlayableObjectUpdater::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &PlayableObjectUpdater::LaunchUpdater);
    StopAllCoroutines();
    // Emptying the handle lets LaunchUpdater start a new loop at the next level-built after the
    // object is enabled again.
    _loop = {};
}

void PlayableObjectUpdater::LaunchUpdater() {
    if (_loop) return;
    _loop = StartCoroutine(UpdateLoop());
}

engine::Routine PlayableObjectUpdater::UpdateLoop() {
    for (;;) {
        // The frequency is read anew before each wait, so a changed setting counts from the next
        // wait on. The first pass comes one full wait after the launch.
        co_await engine::WaitForSeconds(AccessorGameSessionSettings::IFieldObjectUpdateFrequency());
        UpdateFieldObjects();
    }
}

void PlayableObjectUpdater::UpdateFieldObjects() {
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    const std::type_index type = typeid(IFieldObject);
    // With 5 active at the start and 2 taken off during k = 1, the live count drops to 3 and the
    // pass ends after k = 2.
    const int count = registry.GetObjectsAmountOfTypeByActiveState(type, true);
    // An update may take objects off the field; the pass stops at the end of what is left.
    for (int k = 0; k < count && k < registry.GetObjectsAmountOfTypeByActiveState(type, true); ++k) {
        PoolManagerDataContainer& record =
            registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(type, k, true);
        if (IFieldObject* fieldObject = record.IFieldObject()) fieldObject->EvilUpdate();
    }
}
