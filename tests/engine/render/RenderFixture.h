#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace rendertest {

// A headless runtime drawing offscreen on a 100 x 100 screen with a camera that sees 10 x 10 units, so one
// world unit is 10 pixels and the world origin is the screen's centre.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        engine::Screen::SetResolution(100, 100, true);
        render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    }

    engine::Camera& MakeCamera(const std::string& name, engine::Color background = engine::Color::Black(),
                               const std::string& tag = "MainCamera") {
        engine::GameObject& object = engine::CreateGameObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        engine::Camera& camera = object.AddComponent<engine::Camera>();
        camera.SetBackgroundColor(background);
        return camera;
    }

    // A square of `size` units at (x, y).
    engine::SpriteRenderer& MakeSquare(const std::string& name, engine::Color color, float x = 0.0f,
                                       float y = 0.0f, float size = 2.0f) {
        engine::GameObject& object = engine::CreateGameObject(name);
        object.GetTransform().SetPosition({x, y, 0.0f});
        object.GetTransform().SetLocalScale({size, size, 1.0f});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(engine::SpriteFactory::White());
        renderer.SetColor(color);
        return renderer;
    }

    void Frame() { harness.RunFrames(1); }

    // The last frame's colour at a screen point (pixels from the lower-left corner).
    engine::Color ScreenPixel(int x, int y) const {
        const engine::Texture* frame = render.LastFrame();
        EXPECT_NE(frame, nullptr);
        return frame ? frame->GetPixel(x, frame->Height() - 1 - y) : engine::Color::Clear();
    }

    static void ExpectColor(engine::Color actual, engine::Color expected, float tolerance = 0.02f) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    support::HeadlessHarness harness;
    engine::RenderSystem& render = harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
};

}  // namespace rendertest
