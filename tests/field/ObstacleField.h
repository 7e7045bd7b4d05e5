#pragma once

#include <string>

#include "core/events/Event.h"
#include "core/kinds/PrefabName.h"
#include "engine/scene/GameObject.h"
#include "field/PlacedField.h"

namespace field_test {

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

// A placed field whose level also has `levelExtra` ("objectsInGame", "goal", "flowerBallsInGame"), emptied
// after its first fill and a game step on, so each test places what it needs by hand, held still.
class ObstacleField : public PlacedField {
public:
    explicit ObstacleField(const std::string& levelExtra = "");

    engine::GameObject& Place(PrefabName kind, float x, float y) { return PlaceObject(kind, x, y); }
    template <class T>
    T& Place(PrefabName kind, float x, float y) {
        return PlaceAs<T>(kind, x, y);
    }
    // The spawner's question to the kind's template.
    bool Permitted(PrefabName kind) const;
    // As a tap would: objects enabled from now on belong to a later game step.
    static void NextStep();

    void RunSeconds(double seconds) { Run().Harness().RunSeconds(seconds); }
};

}  // namespace field_test
