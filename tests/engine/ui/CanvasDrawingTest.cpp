/*
 * Draws small canvases without a window and judges them by the pixels read back and by the names
 * of the objects hit at a point. A test builds its objects, calls Frame() and then samples the
 * screen, so a changed property needs another Frame() before its pixels are read. Coordinates are
 * pixels on a 200 x 100 screen, with y growing upwards.
 */
#include <memory>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UILabel.h"

using namespace engine;

namespace {

class CanvasDrawing : public uitest::UIFixture {
protected:
    // Share of the pixels of a screen rectangle that are close to `color`.
    float ShareOf(Color color, Rect area) const {
        int hits = 0, total = 0;
        // The upper bounds are excluded, so two rectangles that share an edge do not both count
        // the pixels along it.
        for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y) {
            for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x) {
                Color c = ScreenPixel(x, y);
                ++total;
                // Alpha is ignored, and a channel may differ by up to 0.1; pixels blended with the
                // background count as misses.
                if (std::fabs(c.r - color.r) < 0.1f && std::fabs(c.g - color.g) < 0.1f &&
                    std::fabs(c.b - color.b) < 0.1f)
                    ++hits;
            }
        }
        // An empty area gives 0 instead of a division by zero.
        return total > 0 ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
    }
};

const Color Red = Color::Red(), Green = Color::Green(), Blue = Color::Blue();

}  // namespace

TEST_F(CanvasDrawing, AFilledImageDrawsItsShareOfTheRectangle) {
    using Method = Image::FillMethod;
    struct Case {
        const char* name;
        Method method;
        int origin;
        float amount;
        Rect filledPart;  // a part of the 80 x 40 image that must be filled (in image pixels)
    };
    // For straight fills the part follows from the amount: 0.3 of 80 is 24 pixels from the left,
    // and 0.25 from the right is 20 pixels starting at x = 60. Radial360 from origin 0 starts at
    // the bottom and runs clockwise, so a quarter turn is the lower left quarter. For the corner
    // sweep the part is only a small box that must lie inside the fill.
    const Case cases[] = {
        {"horizontal from the left", Method::Horizontal, 0, 0.3f, {0, 0, 24, 40}},
        {"horizontal from the right", Method::Horizontal, 1, 0.25f, {60, 0, 20, 40}},
        {"vertical from the top", Method::Vertical, 1, 0.5f, {0, 20, 80, 20}},
        {"a quarter turn", Method::Radial360, 0, 0.25f, {0, 0, 40, 20}},
        {"half a turn", Method::Radial360, 0, 0.5f, {0, 0, 40, 40}},
        {"half of a half turn", Method::Radial180, 0, 0.5f, {0, 0, 40, 40}},
        {"half of a corner sweep", Method::Radial90, 0, 0.5f, {0, 30, 10, 10}},
        {"nothing", Method::Horizontal, 0, 0.0f, {}},
        {"everything", Method::Radial360, 0, 1.0f, {0, 0, 80, 40}},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas, "Fill", {60, 30}, {80, 40}, Red);
    image.SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all rows, so each row sets method, origin and amount, and nothing
        // carries over from the row before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Frame();
        // Checks the size of the fill, while the part below checks its place. 0.03 of 80 x 40
        // pixels allows 96 stray ones along a slanted edge.
        EXPECT_NEAR(ShareOf(Red, {60, 30, 80, 40}), c.amount, 0.03f);
        // The empty row has no part to check; ShareOf would return 0 there and fail the test.
        if (c.filledPart.width > 0.0f) {
            Rect part{60 + c.filledPart.x, 30 + c.filledPart.y, c.filledPart.width, c.filledPart.height};
            EXPECT_GT(ShareOf(Red, part), 0.97f);
        }
    }
    // The strip left of the image stays untouched in the last, completely filled case.
    EXPECT_EQ(ShareOf(Red, {0, 0, 60, 100}), 0.0f);
}

TEST_F(CanvasDrawing, ASlicedImageKeepsItsCornersAndStretchesItsCentre) {
    // 8 x 8 texels: a 2-texel red frame around green.
    auto texture = std::make_shared<Texture>(8, 8);
    // Indices 0, 1, 6 and 7 are the frame, which leaves 4 x 4 green texels in the middle.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, (x < 2 || y < 2 || x > 5 || y > 5) ? Red : Green);
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas, "Sliced", {20, 20}, {60, 60});
    image.SetSprite(std::make_shared<Sprite>(texture, Rect{}, Vector2{0.5f, 0.5f}, 100.0f));
    image.SetType(Image::Type::Sliced);
    image.SetSliceBorder({2, 2, 2, 2});
    Frame();
    ExpectColor(ScreenPixel(20, 20), Red);
    ExpectColor(ScreenPixel(50, 21), Red);  // the bottom edge keeps its 2-pixel height
    // Ten pixels above the image's bottom edge at y = 20, well past the 2-pixel border.
    ExpectColor(ScreenPixel(50, 30), Green);
    ExpectColor(ScreenPixel(50, 50), Green);
    ExpectColor(ScreenPixel(78, 78), Red);
    ExpectColor(ScreenPixel(10, 10), Color::Black());
    // Simple stretches the frame with the rest: the border grows to 15 pixels.
    image.SetType(Image::Type::Simple);
    // 60 pixels over 8 texels is 7.5 pixels per texel, so the same point, 10 pixels up, now falls
    // inside the frame.
    Frame();
    ExpectColor(ScreenPixel(50, 30), Red);
}

TEST_F(CanvasDrawing, MasksClipAndCanvasGroupsFadeWhatIsBelowThem) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& window = MakeImage(canvas, "Window", {50, 25}, {100, 50}, Blue);
    window.GetGameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    // Placed relative to the window at x = 50, the child spans 0 to 200 on screen, and the mask
    // should leave only 50 to 150 of it.
    MakeImage(window, "Overflow", {-50, 0}, {200, 50}, Green);
    Image& faded = MakeImage(canvas, "Faded", {0, 80}, {40, 20}, Color::White());
    faded.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Frame();
    ExpectColor(ScreenPixel(100, 50), Green);
    ExpectColor(ScreenPixel(20, 50), Color::Black());  // outside the mask
    // White at half alpha over the black background gives mid grey.
    ExpectColor(ScreenPixel(20, 90), Color{0.5f, 0.5f, 0.5f});
    // The hidden mask graphic still takes the pointer; what it clips does not outside it.
    EXPECT_EQ(HitNames({100, 50}), (std::vector<std::string>{"Overflow", "Window"}));
    // This point lies inside the child's own rectangle but outside the window, so clipping must
    // apply to hits as well as to drawing.
    EXPECT_TRUE(HitNames({20, 50}).empty());
}

TEST_F(CanvasDrawing, NestedCanvasesThatOverrideSortingDrawOnTheirOwnOrder) {
    Canvas& lower = MakeCanvas("Lower", 0);
    Canvas& upper = MakeCanvas("Upper", 1);
    Image& lifted = MakeImage(lower, "Lifted", {0, 0}, {100, 100}, Red);
    MakeImage(upper, "Cover", {0, 0}, {200, 100}, Blue);
    Frame();
    // Before the change the red image belongs to the canvas with order 0, so the cover with order
    // 1 hides it.
    ExpectColor(ScreenPixel(50, 50), Blue);
    auto& nested = lifted.GetGameObject().AddComponent<Canvas>();
    // Without the override the nested canvas would stay in its parent's order; with it, 2 beats
    // the cover's 1.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(2);
    Frame();
    ExpectColor(ScreenPixel(50, 50), Red);
    // Hits are listed front to back, so the first name must agree with the colour on top.
    EXPECT_EQ(HitNames({50, 50}).front(), "Lifted");
    // Switching the outer canvas off hides the nested one too.
    lower.SetEnabled(false);
    Frame();
    ExpectColor(ScreenPixel(50, 50), Blue);
}

TEST_F(CanvasDrawing, ALabelDrawsItsTextInsideItsRectangleByItsAlignment) {
    Canvas& canvas = MakeCanvas("Canvas");
    LabelDef def;
    def.text = "Hello";
    def.fontSize = 20.0f;
    // The label covers x from 10 to 190 and y from 10 to 50, so the two 60-pixel strips checked
    // below are its left and right ends.
    def.placement = Placement::At({10, 10}, {180, 40}, {0, 0}, {0, 0});
    def.alignment = TextAlignment::Left;
    UILabel& label = UIBuilder::CreateLabel(canvas.GetTransform(), def);
    Frame();
    // The limit is low because thin strokes cover only a small share of the strip.
    EXPECT_GT(ShareOf(Color::White(), {10, 10, 60, 40}), 0.05f);
    EXPECT_EQ(ShareOf(Color::White(), {130, 10, 60, 40}), 0.0f);
    EXPECT_EQ(ShareOf(Color::White(), {0, 55, 200, 45}), 0.0f);
    label.SetAlignment(TextAlignment::Right);
    Frame();
    EXPECT_EQ(ShareOf(Color::White(), {10, 10, 60, 40}), 0.0f);
    EXPECT_GT(ShareOf(Color::White(), {130, 10, 60, 40}), 0.05f);
    Vector2 preferred = label.PreferredSize();
    // Wide bounds for five letters at size 20, so that the test does not hang on exact glyph
    // widths.
    EXPECT_GT(preferred.x, 30.0f);
    EXPECT_LT(preferred.x, 100.0f);
    EXPECT_GT(preferred.y, 15.0f);
}

TEST_F(CanvasDrawing, AutoSizeShrinksTheFontUntilTheTextFits) {
    Canvas& canvas = MakeCanvas("Canvas");
    LabelDef def;
    def.text = "A rather long line of text";
    def.placement = Placement::At({}, {120, 30});
    UILabel& label = UIBuilder::CreateLabel(canvas.GetTransform(), def);
    // With wrapping on, the text could break into lines instead of having to shrink to one.
    label.SetWordWrapping(false);
    label.SetAutoSize(true);
    label.SetFontSizeMin(4.0f);
    label.SetFontSizeMax(40.0f);
    // Read without a Frame() after the setters, so the size must be worked out when asked. Lying
    // strictly between the limits shows that it was fitted, not clamped.
    float fitted = label.ShownFontSize();
    EXPECT_GT(fitted, 4.0f);
    EXPECT_LT(fitted, 40.0f);
    // Half a pixel of slack over the width of 120.
    EXPECT_LE(label.PreferredSize().x, 120.5f);
    // More room, a larger font.
    RectTransform::Of(label.GetGameObject()).SetSizeDelta({200, 30});
    EXPECT_GT(label.ShownFontSize(), fitted);
}

TEST_F(CanvasDrawing, CameraAndWorldCanvasesDrawAndTakePointersThroughTheirCamera) {
    // The camera sees 20 x 10 units: 10 pixels per unit, the origin at the screen's centre.
    Camera& camera = MakeCamera("Camera");
    Canvas& onCamera = MakeCanvas("On Camera");
    onCamera.SetRenderMode(RenderMode::ScreenSpaceCamera);
    onCamera.SetWorldCamera(&camera);
    MakeImage(onCamera, "Corner", {10, 10}, {20, 20}, Red);
    Canvas& inWorld = MakeCanvas("In World");
    inWorld.SetRenderMode(RenderMode::WorldSpace);
    RectTransform& board = RectTransform::Of(inWorld.GetGameObject());
    // The size is in world units here: 4 x 2 units are 40 x 20 pixels on screen.
    board.SetSizeDelta({4, 2});
    board.SetAnchoredPosition({0, 0});
    PanelDef face;
    face.name = "Board Face";
    face.color = Green;
    UIBuilder::CreatePanel(inWorld.GetTransform(), face);
    // Moving the camera moves the world canvas on screen, not the camera's own.
    camera.GetTransform().SetPosition({3.0f, 0.0f, -10.0f});
    Frame();
    ExpectColor(ScreenPixel(20, 20), Red);
    ExpectColor(ScreenPixel(70, 50), Green);
    ExpectColor(ScreenPixel(100, 50), Color::Black());
    EXPECT_EQ(HitNames({20, 20}), (std::vector<std::string>{"Corner"}));
    EXPECT_EQ(HitNames({70, 50}), (std::vector<std::string>{"Board Face"}));
    // At 10 pixels per unit, one canvas pixel must measure 0.1 world units for the canvas to fill
    // the camera's view.
    EXPECT_NEAR(onCamera.GetTransform().LossyScale().x, 0.1f, 1e-5f);
}
