#include "content/templates/SceneryTemplates.h"

#include <string>

#include "content/ProjectLayers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "play/scenery/BackgroundGameplay.h"

namespace content {

namespace {

// Above the water's gradient and light rays, below the moving scenery.
constexpr int MainTextureOrder = 5;

}  // namespace

void SceneryTemplates::AttachMainTexture(engine::GameObject& background) {
    engine::GameObject& glow =
        background.GetScene()->CreateGameObject("MainTexture", &background.GetTransform());
    glow.GetTransform().SetLocalPosition({0.0f, 14.0f, 0.0f});
    glow.GetTransform().SetLocalScale({18.0f, 10.0f, 1.0f});
    engine::GradientSpec spec;
    spec.width = 128;
    spec.height = 128;
    spec.from = engine::Color{1.0f, 0.97f, 0.8f, 0.3f};
    spec.to = engine::Color{1.0f, 0.97f, 0.8f, 0.0f};
    spec.direction = engine::GradientDirection::Radial;
    spec.placement.pixelsPerUnit = 128.0f;
    auto& renderer = glow.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteFactory::Gradient(spec));
    renderer.SetSortingLayerName(std::string(ProjectLayers::Background));
    renderer.SetSortingOrder(MainTextureOrder);
    background.AddComponent<BackgroundGameplay>()._backgroundMainTexture = &glow;
}

}  // namespace content
