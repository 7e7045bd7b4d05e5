#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/Event.h"
#include "core/kinds/PrefabName.h"
#include "engine/scene/GameObject.h"
#include "level/FieldRun.h"

class NormalColoredBallObject;
class ScoreForObjectsScriptObj;

namespace field_test {

// Every removal event while it lives, in order.
class RemovedRecorder {
public:
    RemovedRecorder();
    ~RemovedRecorder();
    RemovedRecorder(const RemovedRecorder&) = delete;
    RemovedRecorder& operator=(const RemovedRecorder&) = delete;

    int CountOf(const engine::GameObject* object) const;
    std::vector<std::pair<engine::GameObject*, PrefabName>> removed;

private:
    Delegate<void(engine::GameObject*, PrefabName)> _handler;
};

// How often a sound event was raised while it lives.
class SoundCounter {
public:
    explicit SoundCounter(Event<>& sound);
    ~SoundCounter();
    SoundCounter(const SoundCounter&) = delete;
    SoundCounter& operator=(const SoundCounter&) = delete;
    int count = 0;

private:
    Event<>& _sound;
    Delegate<void()> _handler;
};

// A level of its own with no balls of its own (nothing refills the field) and the field emptied after the
// first fill, so each test places what it needs by hand, held still. `levelExtra` adds keys to the level
// ("objectsInGame", "goal", "flowerBallsInGame").
class ObstacleField {
public:
    explicit ObstacleField(const std::string& levelExtra = "");

    // An object of the kind from the spawner at the point, its body at rest.
    engine::GameObject& Place(PrefabName kind, float x, float y);
    template <class T>
    T& Place(PrefabName kind, float x, float y) {
        return *Place(kind, x, y).GetComponent<T>();
    }
    // The spawner's question to the kind's template.
    bool Permitted(PrefabName kind) const;
    // As a tap would: objects enabled from now on belong to a later game step.
    static void NextStep();

    level_test::FieldRun& Run() { return _run; }
    void RunSeconds(double seconds) { _run.Harness().RunSeconds(seconds); }

private:
    level_test::FieldRun _run;
    std::shared_ptr<ScoreForObjectsScriptObj> _scoreTable;
};

}  // namespace field_test
