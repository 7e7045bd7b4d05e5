#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SpriteShapeRenderer.h"

using namespace engine;

namespace {

std::shared_ptr<SpriteShape> Filled(Color color) {
    auto shape = std::make_shared<SpriteShape>();
    shape->fillTop = shape->fillBottom = color;
    return shape;
}

class SpriteShapeFill : public rendertest::RenderFixture {
protected:
    // A closed 4 x 4 square around the object's origin.
    SpriteShapeController& MakeShape(Color color) {
        GameObject& object = CreateGameObject("Shape");
        auto& controller = object.AddComponent<SpriteShapeController>();
        const Vector3 corners[4] = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
        for (int i = 0; i < 4; ++i) controller.Spline().InsertPointAt(i, corners[i]);
        controller.Spline().SetOpenEnded(false);
        controller._spriteShape = Filled(color);
        object.AddComponent<SpriteShapeRenderer>();
        return controller;
    }
};

}  // namespace

// The fill is drawn from a picture made once; it must still follow every change of the shape, its colours
// and its place, and serve two cameras seeing it differently in one frame.
TEST_F(SpriteShapeFill, FollowsTheShapeItsColoursAndItsPlace) {
    MakeCamera("Camera");
    SpriteShapeController& shape = MakeShape(Color::Green());
    Frame();
    ExpectColor(ScreenPixel(50, 50), Color::Green());
    ExpectColor(ScreenPixel(50, 75), Color::Black());

    shape.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});  // ten pixels right
    Frame();
    ExpectColor(ScreenPixel(65, 50), Color::Green());
    ExpectColor(ScreenPixel(25, 50), Color::Black());
    shape.GetTransform().SetPosition({0.55f, 0.0f, 0.0f});  // not a whole pixel
    Frame();
    ExpectColor(ScreenPixel(73, 50), Color::Green());
    ExpectColor(ScreenPixel(78, 50), Color::Black());

    shape._spriteShape = Filled(Color::Red());
    Frame();
    ExpectColor(ScreenPixel(50, 50), Color::Red());

    shape.Spline().SetPosition(2, {2.0f, 4.0f, 0.0f});  // the top-right corner up two units
    Frame();
    ExpectColor(ScreenPixel(70, 85), Color::Red());
}

TEST_F(SpriteShapeFill, TwoCamerasSeeingItDifferentlyBothDrawIt) {
    Camera& wide = MakeCamera("Wide");
    wide.SetViewportRect({0.0f, 0.0f, 0.5f, 1.0f});
    Camera& close = MakeCamera("Close", Color::Black(), "Untagged");
    close.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    close.SetOrthographicSize(2.5f);  // twice as close: the square is 80 pixels tall
    close.SetDepth(1.0f);
    MakeShape(Color::Blue());
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        ExpectColor(ScreenPixel(25, 50), Color::Blue());
        ExpectColor(ScreenPixel(25, 90), Color::Black());
        ExpectColor(ScreenPixel(75, 80), Color::Blue());
        ExpectColor(ScreenPixel(75, 95), Color::Black());
    }
}
