#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One stage tree of the level builder: the stage root (destroying it removes the whole tree), the holder of
// the preset objects bound to the stage, the size, spawn-rectangle and trigger-zone corner markers
// ({min, max} each), the stage's gravity (kept, not applied) and its background.
class StageStructureData {
public:
    using MarkerPair = std::array<engine::Ref<engine::GameObject>, 2>;

    StageStructureData(engine::GameObject& stageGameObject, engine::GameObject& stagePlayableHolder,
                       MarkerPair stageSizePoints, std::vector<MarkerPair> spawnRectPoints,
                       std::optional<std::vector<MarkerPair>> triggerRectPoints, engine::Vector2 gravity,
                       std::string backgroundId, engine::GameObject* background)
        : _stageGameObject(&stageGameObject),
          _stagePlayableHolder(&stagePlayableHolder),
          _stageSizePoints(std::move(stageSizePoints)),
          _spawnRectPoints(std::move(spawnRectPoints)),
          _triggerRectPoints(std::move(triggerRectPoints)),
          _gravity(gravity),
          _backgroundId(std::move(backgroundId)),
          _background(background) {}

    engine::GameObject* StageGameObject() const { return _stageGameObject.Get(); }
    engine::GameObject* StagePlayableHolder() const { return _stagePlayableHolder.Get(); }
    const MarkerPair& StageSizePoints() const { return _stageSizePoints; }
    const std::vector<MarkerPair>& SpawnRectPoints() const { return _spawnRectPoints; }
    // None when the level gives the stage no trigger list.
    const std::optional<std::vector<MarkerPair>>& TriggerRectPoints() const { return _triggerRectPoints; }
    engine::Vector2 Gravity() const { return _gravity; }
    const std::string& BackgroundId() const { return _backgroundId; }
    engine::GameObject* Background() const { return _background.Get(); }
    float BackgroundRotation() const { return _backgroundRotation; }

private:
    engine::Ref<engine::GameObject> _stageGameObject;
    engine::Ref<engine::GameObject> _stagePlayableHolder;
    MarkerPair _stageSizePoints;
    std::vector<MarkerPair> _spawnRectPoints;
    std::optional<std::vector<MarkerPair>> _triggerRectPoints;
    engine::Vector2 _gravity;
    std::string _backgroundId;
    engine::Ref<engine::GameObject> _background;
    float _backgroundRotation = 0.0f;  // never set
};
