/*
 * Builds the home screen in layers: a wide sea that scrolls sideways, a blur, and the parts that
 * follow the safe area. BuildHomeScreen passes a Parts record along: BuildBackground fills in the
 * scroll view and the sizing component, the blur group is added next, and the finished record goes
 * to the HomeScreen component last. The sea is made of generated sprites, with bubbles and reef
 * placed by fractions of the content's size, so they spread out as it grows.
 */
#include "content/scenes/HomeScreenBuilder.h"

#include "app/screen/OffsetAndroidController.h"
#include "app/screen/OffsetIPhoneController.h"
#include "app/screen/ResizeToMobileRatio.h"
#include "app/screen/SafeAreaController.h"
#include "app/screen/SafeAreaScale.h"
#include "app/startup/HomeScreen.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"

namespace content {

namespace {

// The background's reference size: two and a half screens wide, so the slider has room to move it.
constexpr int BackgroundWidth = 2700;
constexpr int BackgroundHeight = 1920;

// Creates a plain picture: raycasts are off, so it does not catch taps meant for something else.
// Without a sprite, only the colour is given.
engine::Image& Panel(engine::Transform& parent, const char* name, const engine::Placement& placement,
                     engine::Color color, std::shared_ptr<const engine::Sprite> sprite = nullptr) {
    engine::PanelDef def;
    def.name = name;
    def.placement = placement;
    def.color = color;
    def.sprite = std::move(sprite);
    def.raycastTarget = false;
    return engine::UIBuilder::CreatePanel(parent, def);
}

// The sea: a gradient with bubbles scattered over its width, and the reef along its bottom.
void BuildSea(engine::Transform& content) {
    engine::GradientSpec water;
    water.width = 4;
    water.height = 256;
    water.from = {0.1f, 0.55f, 0.78f, 1.0f};
    water.to = {0.01f, 0.12f, 0.3f, 1.0f};
    Panel(content, "Water", engine::Placement::Stretch(), engine::Color::White(),
          engine::SpriteFactory::Gradient(water));
    engine::DiscSpec bubble;
    bubble.color = {0.8f, 0.95f, 1.0f, 0.55f};
    bubble.shading = 0.2f;
    const auto bubbleSprite = engine::SpriteFactory::Disc(bubble);
    // Multiplying by a prime and taking the remainder scatters the bubbles the same way on every
    // run. For i = 1, 37 % 11 = 4 gives y = 0.45 and 53 % 5 = 3 gives a size of 94; for i = 2 they
    // are 0.65 and 58. Heights stay within 0.25 to 0.75 and sizes within 40 to 112.
    for (int i = 0; i < 14; ++i) {
        const float x = 0.04f + 0.069f * static_cast<float>(i);
        const float y = 0.25f + 0.5f * static_cast<float>((i * 37) % 11) / 10.0f;
        const float size = 40.0f + static_cast<float>((i * 53) % 5) * 18.0f;
        Panel(content, "Bubble", engine::Placement::At({}, {size, size}, {x, y}), engine::Color::White(),
              bubbleSprite);
    }
    engine::RoundedBoxSpec reef;
    reef.width = 128;
    reef.height = 64;
    reef.cornerRadius = 30.0f;
    reef.color = engine::Color::White();
    const auto reefSprite = engine::SpriteFactory::RoundedBox(reef);
    const engine::Color reefColors[] = {
        {0.95f, 0.45f, 0.45f, 1.0f}, {0.98f, 0.72f, 0.3f, 1.0f}, {0.55f, 0.35f, 0.75f, 1.0f}};
    // Colour and height both follow i % 3, so each colour has its own height: 200, 240 or 280. The
    // shared sprite is white to let the panel's colour show unchanged.
    for (int i = 0; i < 9; ++i) {
        const float x = 0.06f + 0.11f * static_cast<float>(i);
        Panel(
            content, "Reef",
            engine::Placement::At({0.0f, 60.0f}, {260.0f, 200.0f + 40.0f * (i % 3)}, {x, 0.0f}, {0.5f, 0.0f}),
            reefColors[i % 3], reefSprite);
    }
}

// Nests frame, viewport and content: the mask on the viewport cuts off the part of the sea that is
// wider than the screen, and the scroll view moves the content beneath it.
engine::ScrollRect& BuildBackground(engine::Transform& root, HomeScreen::Parts& parts) {
    engine::Image& frame =
        Panel(root, "Background", engine::Placement::Stretch(), {0.01f, 0.12f, 0.3f, 1.0f});
    auto& scroll = frame.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& viewport =
        engine::UIBuilder::CreateElement(frame.GetTransform(), "Viewport", engine::Placement::Stretch());
    viewport.GetGameObject().AddComponent<engine::Mask>();
    // Stretched over the viewport, grown to the right by the sizing.
    engine::RectTransform& content = engine::UIBuilder::CreateElement(
        viewport.GetTransform(), "Content", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {}, {0.0f, 0.0f}});
    BuildSea(content.GetTransform());
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    // Sideways only, and clamped so that the content's ends cannot be dragged past the viewport.
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    parts.scrollRect = &scroll;
    parts.resize = &content.GetGameObject().AddComponent<ResizeToMobileRatio>(&content, BackgroundWidth,
                                                                              BackgroundHeight);
    return scroll;
}

// The band starts with no height at the top edge, and the controller on the root is given its
// rectangle. The top place is a child of the safe area, so that object's scaling carries over to
// it in addition to the offsets from its own two controllers.
void BuildSafeAreaParts(engine::Transform& root) {
    engine::Image& band =
        Panel(root, "Black Area Top", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 0.0f}},
              engine::Color::Black());
    root.GetGameObject().AddComponent<SafeAreaController>(&engine::RectTransform::Of(band.GetGameObject()));

    engine::RectTransform& safe =
        engine::UIBuilder::CreateElement(root, "Safe Area", engine::Placement::Stretch());
    safe.GetGameObject().AddComponent<SafeAreaScale>();
    engine::RectTransform& top = engine::UIBuilder::CreateElement(
        safe.GetTransform(), "Top", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 0.0f}});
    top.GetGameObject().AddComponent<OffsetAndroidController>(OffsetAndroidController::OffsetTypes::Top);
    top.GetGameObject().AddComponent<OffsetIPhoneController>();
}

}  // namespace

HomeScreen& BuildHomeScreen(engine::Transform& backLayouts) {
    engine::RectTransform& root =
        engine::UIBuilder::CreateElement(backLayouts, "HomeScreen", engine::Placement::Stretch());
    HomeScreen::Parts parts;
    BuildBackground(root.GetTransform(), parts);
    engine::Image& blur = Panel(root.GetTransform(), "Blur", engine::Placement::Stretch(),
                                {0.75f, 0.88f, 1.0f, 0.6f}, engine::SpriteFactory::White());
    // Starts invisible and lets input through; HomeScreen gets the group in its parts.
    auto& blurGroup = blur.GetGameObject().AddComponent<engine::CanvasGroup>();
    blurGroup.SetAlpha(0.0f);
    blurGroup.SetBlocksRaycasts(false);
    parts.blur = &blurGroup;
    BuildSafeAreaParts(root.GetTransform());
    // The record is moved into the component, so every part has to be in it by now.
    return root.GetGameObject().AddComponent<HomeScreen>(std::move(parts));
}

}  // namespace content
