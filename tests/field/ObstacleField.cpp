/*
 * Turns a placed field into an empty one, a game step later, for tests that place obstacles
 * themselves, and counts raised sound events.
 */
#include "field/ObstacleField.h"

#include "play/GameStep.h"
#include "play/PlayableObjectSpawner.h"

namespace field_test {

SoundCounter::SoundCounter(Event<>& sound) : _sound(sound), _handler([this] { ++count; }) {
    _sound.Subscribe(_handler);
}

SoundCounter::~SoundCounter() {
    _sound.UnsubscribeAll(_handler);
}

// The extra fields follow the no-balls fields after a comma; without extras no comma is added,
// which would break the level's JSON.
ObstacleField::ObstacleField(const std::string& levelExtra)
    : PlacedField(levelExtra.empty() ? std::string(NoBalls) : std::string(NoBalls) + ", " + levelExtra) {
    PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
    NextStep();
}

bool ObstacleField::Permitted(PrefabName kind) const {
    return PlayableObjectSpawner::Require().CheckPermissionToSpawn(kind);
}

void ObstacleField::NextStep() {
    GameStep::SetStep(GameStep::Step() + 1);
}

}  // namespace field_test
