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

// A level with no balls of its own (so nothing refills the field) and the shipped score table, standing;
// objects are placed by hand and held still.
class PlacedField {
public:
    static constexpr const char* NoBalls = R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [])";

    // `levelExtra`: the level's fields besides its stages.
    explicit PlacedField(const std::string& levelExtra = NoBalls);

    // An object of the kind from the spawner at (x, y), its body kinematic and at rest.
    engine::GameObject& PlaceObject(PrefabName kind, float x, float y);
    template <class T>
    T& PlaceAs(PrefabName kind, float x, float y) {
        return *PlaceObject(kind, x, y).GetComponent<T>();
    }
    NormalColoredBallObject& Place(PrefabName kind, float x, float y);
    // A row of balls of one kind, one unit apart, from x0 rightwards.
    std::vector<NormalColoredBallObject*> Row(PrefabName kind, int count, float x0 = 0.0f, float y = 0.0f);

    level_test::FieldRun& Run() { return _run; }

private:
    level_test::FieldRun _run;
    std::shared_ptr<ScoreForObjectsScriptObj> _scoreTable;
};

}  // namespace field_test
