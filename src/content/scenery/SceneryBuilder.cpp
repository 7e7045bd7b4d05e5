#include "content/scenery/SceneryBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/QelSplineTransmitter.h"
#include "play/scenery/GameSceneCloud.h"
#include "play/scenery/GameSceneCloudSpawner.h"
#include "play/scenery/GameSceneFlyingDecoration.h"
#include "play/scenery/ScrollRender.h"
#include "play/scenery/SkyAnimation.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Orders within the background layer: the stage water draws from 0, the scenery above it.
constexpr int CausticsOrder = 10;
constexpr int SkyOrder = 11;
constexpr int CloudOrder = 12;
constexpr int BubbleOrder = 15;  // balloons draw from two below to one above

GameObject& Child(GameObject& parent, const std::string& name, Vector3 localPosition = {}) {
    GameObject& child = parent.GetScene()->CreateGameObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(localPosition);
    return child;
}

engine::SpriteRenderer& Picture(GameObject& object, std::shared_ptr<const engine::Sprite> sprite, int order,
                                Color color = Color::White()) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayerName(std::string(ProjectLayers::Background));
    renderer.SetSortingOrder(order);
    renderer.SetColor(color);
    return renderer;
}

// A flyer: its drawn path (relative to its parent, where the follower's points live) and the follower.
Qel::QelBezierFollower& Flyer(GameObject& object, const std::vector<Vector3>& anchors) {
    object.AddComponent<engine::PathCreator>(engine::BezierPath(anchors));
    object.AddComponent<Qel::QelSplineTransmitter>();
    return object.AddComponent<Qel::QelBezierFollower>();
}

// A soft puff of light, bright in the middle and fading out.
std::shared_ptr<const engine::Sprite> Puff(float alpha, int size) {
    engine::GradientSpec spec;
    spec.width = size;
    spec.height = size / 2;
    spec.from = Color::White().WithAlpha(alpha);
    spec.to = Color::White().WithAlpha(0.0f);
    spec.direction = engine::GradientDirection::Radial;
    spec.placement.pixelsPerUnit = static_cast<float>(size) / 2.0f;
    return engine::SpriteFactory::Gradient(spec);
}

// A tiling pattern of light ripples, one tile to a world unit.
std::shared_ptr<const engine::Sprite> Caustics() {
    constexpr int Size = 128;
    auto texture = std::make_shared<engine::Texture>(Size, Size);
    constexpr float TwoPi = 6.2831853f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float u = static_cast<float>(x) / Size * TwoPi;
            const float v = static_cast<float>(y) / Size * TwoPi;
            // Two warped waves; the light gathers in thin lines where they cancel out.
            const float waves =
                std::sin(u + 0.9f * std::sin(2.0f * v)) + std::sin(2.0f * v + 0.9f * std::sin(u));
            const float light = std::pow(std::max(0.0f, 1.0f - std::fabs(waves)), 4.0f);
            texture->SetPixel(x, y, Color::White().WithAlpha(0.1f * light));
        }
    }
    return std::make_shared<engine::Sprite>(texture, engine::Rect{}, engine::Vector2{0.5f, 0.5f},
                                            static_cast<float>(Size), "Caustics");
}

void BuildCaustics(GameObject& root) {
    GameObject& caustics = Child(root, "Caustics");
    caustics.GetTransform().SetLocalScale({20.0f, 34.0f, 1.0f});
    auto& renderer = Picture(caustics, Caustics(), CausticsOrder);
    auto material = std::make_shared<engine::Material>("Caustics");
    material->SetMainTextureScale({2.5f, 4.25f});
    renderer.SetSharedMaterial(std::move(material));
    auto& scroll = caustics.AddComponent<ScrollRender>();
    scroll.horizontalScrollSpeed = 0.02f;
    scroll.verticalScrollSpeed = 0.01f;
}

void BuildSky(GameObject& root) {
    GameObject& sky = Child(root, "Sky", {0.0f, 15.0f, 0.0f});
    sky.GetTransform().SetLocalScale({30.0f, 8.0f, 1.0f});
    Picture(sky, Puff(0.28f, 128), SkyOrder);
    auto& slide = sky.AddComponent<SkyAnimation>();
    slide.minPosX = &Child(root, "SkyMin", {-6.0f, 15.0f, 0.0f});
    slide.maxPosX = &Child(root, "SkyMax", {6.0f, 15.0f, 0.0f});
    slide.speed = 0.4f;
}

void BuildClouds(GameObject& root) {
    // The last sprite is never drawn by a cloud; it is the scene data's spare.
    const std::vector<std::shared_ptr<const engine::Sprite>> sprites{Puff(0.3f, 96), Puff(0.22f, 64),
                                                                     Puff(0.15f, 64)};
    // In the sky of the view, which hangs a little below the camera rig.
    const float heights[] = {8.0f, 3.0f, -5.0f};
    GameObject& clouds = Child(root, "Clouds");
    for (int i = 0; i < 3; ++i) {
        const float y = heights[i];
        GameObject& cloud = Child(clouds, "Cloud" + std::to_string(i), {0.0f, y, 0.0f});
        Flyer(cloud, {{-14.0f, y, 0.0f}, {14.0f, y, 0.0f}});
        GameObject& picture = Child(cloud, "Picture");
        auto& drifting = cloud.AddComponent<GameSceneCloud>();
        drifting._spriteRenderer = &Picture(picture, sprites.front(), CloudOrder);
        drifting._cloudsSprites = sprites;
        drifting._startValue = -14;
        drifting._endValue = 14;
        drifting._completeSplineTimer = 24;
        drifting._completeSplineTimer2 = 36;
    }
}

// A still bank of haze low in the sky; its spawner dresses every puff each time the view is shown.
void BuildCloudBank(GameObject& root) {
    GameObject& bank = Child(root, "Cloud Bank", {0.0f, 11.0f, 0.0f});
    const float offsets[] = {-7.0f, -2.5f, 2.5f, 7.0f};
    for (int i = 0; i < 4; ++i) {
        GameObject& puff =
            Child(bank, "Puff" + std::to_string(i), {offsets[i], (i % 2 == 0) ? 0.0f : 1.2f, 0.0f});
        Picture(puff, Puff(0.12f, 64), CloudOrder - 1);
    }
    auto& spawner = bank.AddComponent<GameSceneCloudSpawner>();
    // The last entry of each array is the scene data's spare, never drawn.
    spawner._cloudSpriteArray = {Puff(0.16f, 96), Puff(0.12f, 64), Puff(0.08f, 64)};
    const Color tints[] = {Color::White(), Color{0.85f, 0.93f, 1.0f, 1.0f}, Color{1.0f, 0.9f, 0.8f, 1.0f}};
    for (const Color tint : tints) {
        auto material = std::make_shared<engine::Material>("Haze");
        material->SetColor(tint);
        spawner._shaderMaterial.push_back(std::move(material));
    }
    spawner.sizeX = 2.0f;
    spawner.sizeY = 3.5f;
}

void BuildBalloons(GameObject& root) {
    const std::vector<std::shared_ptr<const engine::Sprite>> sprites{
        ArtPieces::Ring(Color::White().WithAlpha(0.45f), 0.1f),
        ArtPieces::Ring(Color::White().WithAlpha(0.3f)),
        ArtPieces::FlatDisc(Color::White().WithAlpha(0.18f))};
    // The bubbles rise from below the view to above it.
    GameObject& balloons = Child(root, "Balloons", {0.0f, -18.0f, 0.0f});
    constexpr int Height = 37;
    for (int i = 0; i < 3; ++i) {
        GameObject& balloon = Child(balloons, "Balloon" + std::to_string(i));
        Flyer(balloon, {{0.0f, 0.0f, 0.0f},
                        {0.0f, 0.3f * Height, 0.0f},
                        {0.0f, 0.6f * Height, 0.0f},
                        {0.0f, static_cast<float>(Height), 0.0f}});
        GameObject& picture = Child(balloon, "Picture");
        picture.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
        auto& rising = balloon.AddComponent<GameSceneFlyingDecoration>();
        rising._ballonObject = &Picture(picture, sprites.front(), BubbleOrder);
        rising._ballonsSprite = sprites;
        rising._lastPointHeight = Height;
        rising.RandomPositionXSpawn = {-6, -2, 3, 7, 0};
    }
}

}  // namespace

GameObject& BuildScenery(GameObject& cameraRig) {
    GameObject& root = Child(cameraRig, "Scenery");
    BuildCaustics(root);
    BuildSky(root);
    BuildCloudBank(root);
    BuildClouds(root);
    BuildBalloons(root);
    return root;
}

}  // namespace content
