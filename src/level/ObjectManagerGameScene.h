/*
 * Declares a scene component whose coroutine reads the editor-set references only after its delay,
 * so values assigned before then still count.
 */
#pragma once

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}

// Hands the game scene's references to StorageGameScene one second after it starts.
class ObjectManagerGameScene final : public engine::Component {
public:
    static constexpr float StoreDelay = 1.0f;

    ObjectManagerGameScene() = default;
    ObjectManagerGameScene(const ObjectManagerGameScene&) = default;

    void Start() override;

    // Editor-set.
    std::vector<engine::Ref<engine::Label>> _movesTexts;
    std::vector<engine::Ref<engine::Label>> _scoreText;
    engine::Ref<engine::GameObject> _inGameBallsHolder;

private:
    // The storage is looked up after the wait, so it need not be there at Start.
    engine::Routine Store();
};
