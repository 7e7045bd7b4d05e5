/*
 * Opens a chest by one layer per substitution: it picks the next state, spawns it, then removes
 * the current object. The family list serves both to recognise the closed chest and to check the
 * spawn permission.
 */
#include "field/treasure/Treasure.h"

#include "core/events/EventsHolderAudio.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "field/obstacles/SpawnPermission.h"
#include "play/PlayableObjectSpawner.h"

void Treasure::Substitute(float delay) {
    PrefabName next = _nextState;
    if (GetObjectId() == FirstStateOf(_allStatesPrefabs)) {
        if (_treasureRandomNextState.empty()) {
            // Drawing from nothing would read past the list; the chest opens to its plain next state.
            engine::Debug::LogError("Treasure: \"" + GetGameObject().Name() + "\" has no states to open to");
        } else {
            // The integer range must exclude its upper end: three entries give index 0, 1 or 2.
            const int index = engine::Random::Range(0, static_cast<int>(_treasureRandomNextState.size()));
            next = _treasureRandomNextState[static_cast<size_t>(index)];
        }
    } else {
        PlaySoundOfDestruction();
    }
    if (next != PrefabName::Non) SpawnNextState(next, false);
    // The next state is already spawned above, so the removal asks for none.
    RemoveWithRequest(PrefabName::Non, delay);
}

bool Treasure::CheckPermissionToSpawn() {
    // The kind must be read first, since the family check below is keyed by it.
    ReadKindFromName();
    return SpawnPermission::Check(
        SpawnPermission::Family(GetObjectId(), _allStatesPrefabs, SpawnPermission::LogLine::CountsToEngine));
}

void Treasure::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectTreasure();
}

int Treasure::GetMaxAmountObjectOnScene(std::span<const PrefabName> kinds) {
    return SpawnPermission::SumLimit(kinds);
}
