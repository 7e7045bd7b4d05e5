#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace uitest {

// A headless runtime on a 200 x 100 screen, drawing offscreen, with a finger scripted on the input system.
// Canvases made here have scale 1, so canvas units are screen pixels (from the lower-left corner).
class UIFixture : public rendertest::RenderFixture {
protected:
    UIFixture() { engine::Screen::SetResolution(200, 100, true); }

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

    // The finger goes down, moves or lifts in the next frame.
    void Press(engine::Vector2 position) { Touch(engine::PointerEvent::Type::TouchDown, position); }
    void MoveTo(engine::Vector2 position) { Touch(engine::PointerEvent::Type::TouchMove, position); }
    void Release() { Touch(engine::PointerEvent::Type::TouchUp, _fingerAt); }
    // A press and, a frame later, its release.
    void Tap(engine::Vector2 position) {
        Press(position);
        Frame();
        Release();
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

    // An element's rectangle in the world (screen pixels here), from its corners.
    static engine::Rect WorldRect(const engine::RectTransform& rect) {
        auto corners = rect.GetWorldCorners();
        return engine::Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    engine::EventSystem& events = engine::EventSystem::Current();
    engine::InputSystem& input = engine::InputSystem::Require();

private:
    void Touch(engine::PointerEvent::Type type, engine::Vector2 position) {
        _fingerAt = position;
        input.Script({type, 0, position});
    }
    engine::Vector2 _fingerAt;
};

}  // namespace uitest
