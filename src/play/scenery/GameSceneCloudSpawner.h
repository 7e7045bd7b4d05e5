#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// Dresses the cloud pictures under its object each time it is enabled: every child with a sprite renderer
// gets a drawn sprite, a drawn material and a drawn size between sizeX and sizeY. The last entry of either
// array is never drawn (as the scene data expects). It draws on the decoration stream (DecorationRandom).
class GameSceneCloudSpawner : public engine::Component {
public:
    GameSceneCloudSpawner() = default;
    GameSceneCloudSpawner(const GameSceneCloudSpawner&) = default;

    void OnEnable() override;

    // Editor-set fields.
    std::vector<std::shared_ptr<const engine::Sprite>> _cloudSpriteArray;
    std::vector<std::shared_ptr<engine::Material>> _shaderMaterial;
    float sizeX = 1.0f;
    float sizeY = 1.0f;
};
