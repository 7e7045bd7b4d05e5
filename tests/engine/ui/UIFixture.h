#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptedPointer.h"
#include "engine/ui/UIBuilder.h"
#include "support/HeadlessHarness.h"

namespace uitest {

// A headless runtime on a 200 x 100 screen, drawing offscreen, with a scripted pointer. Canvases made here
// have scale 1, so canvas units are screen pixels (from the lower-left corner).
class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        engine::Screen::SetResolution(200, 100, true);
        render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    }

    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject& object = engine::CreateGameObject(name);
        engine::RectTransform::Of(object);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // An image covering `size` pixels from `corner` (its lower-left corner in the parent's rectangle).
    engine::Image& MakeImage(engine::Component& parent, const std::string& name, engine::Vector2 corner,
                             engine::Vector2 size, engine::Color color = engine::Color::White()) {
        engine::PanelDef def;
        def.name = name;
        def.placement = engine::Placement::At(corner, size, {0.0f, 0.0f}, {0.0f, 0.0f});
        def.color = color;
        return engine::UIBuilder::CreatePanel(parent.GetTransform(), def);
    }

    void Frame(int count = 1) { harness.RunFrames(count); }

    void Tap(engine::Vector2 position) {
        pointer.Press(position);
        pointer.Release();
        Frame();
    }

    // Presses at `from`, moves in `steps` equal steps to `to` (one frame each) and releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        pointer.Press(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            pointer.MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        pointer.Release();
        Frame();
    }

    // Names of the objects under a screen point, topmost first.
    std::vector<std::string> HitNames(engine::Vector2 point) {
        engine::PointerEventData data(&events);
        data.SetPosition(point);
        std::vector<engine::RaycastResult> results;
        events.RaycastAll(data, results);
        std::vector<std::string> names;
        for (const engine::RaycastResult& r : results) names.push_back(r.GetGameObject()->Name());
        return names;
    }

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
    engine::EventSystem& events = engine::EventSystem::Current();
    engine::ScriptedPointer& pointer = events.UseScriptedPointer();
};

}  // namespace uitest
