#pragma once

#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}

// References of the game scene: the moves and score labels and the holder of the balls on the field. Filled
// by ObjectManagerGameScene; nothing in the game reads it yet.
class StorageGameScene : public Singleton<StorageGameScene> {
public:
    StorageGameScene() = default;
    StorageGameScene(const StorageGameScene&) = default;

    void SetMovesTexts(std::vector<engine::Ref<engine::Label>> texts) { _movesTexts = std::move(texts); }
    const std::vector<engine::Ref<engine::Label>>& GetMovesTexts() const { return _movesTexts; }
    void SetScoreTexts(std::vector<engine::Ref<engine::Label>> texts) { _scoreText = std::move(texts); }
    const std::vector<engine::Ref<engine::Label>>& GetScoresTexts() const { return _scoreText; }
    engine::GameObject* GetInGameBallHolder() const { return _inGameBallsHolder.Get(); }
    void SetInGameBallHolder(engine::GameObject* holder) { _inGameBallsHolder = holder; }

private:
    std::vector<engine::Ref<engine::Label>> _movesTexts;
    std::vector<engine::Ref<engine::Label>> _scoreText;
    engine::Ref<engine::GameObject> _inGameBallsHolder;
};
