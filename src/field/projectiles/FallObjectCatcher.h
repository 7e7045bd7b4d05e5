#pragma once

#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PlayableObjectsHolder;
class PlayerData;

// Puts objects that fell below the rim back into a spawn rectangle of the current stage.
class FallObjectCatcher : public engine::Component {
public:
    FallObjectCatcher() = default;
    FallObjectCatcher(const FallObjectCatcher&) = default;

    void OnEnable() override;
    // An object at or below the rim's height is placed again at a random point of the stage's spawn
    // rectangles; `isActive` is not used.
    void VerifiPosition(engine::GameObject& object, bool isActive);
    // Waits for the end of the frame.
    engine::Routine CheckCollisions();

    float Timer() const { return _timer; }

    // Editor-set.
    std::shared_ptr<PlayerData> _playerData;                       // not read
    std::shared_ptr<PlayableObjectsHolder> _playableObjectHolder;  // not read
    engine::Ref<engine::GameObject> _rimPoint;
    float _timeToCheck = 1.0f;  // not read

private:
    float _timer = 0.0f;
};
