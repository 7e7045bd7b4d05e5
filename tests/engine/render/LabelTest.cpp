/*
 * Tests text in the world and on the screen by drawing a frame and measuring where its pixels
 * landed. InkOf scans the fixture's 100 by 100 screen and returns the box around the pixels a
 * test's colour condition accepts; the tests compare that box with the expected position. World
 * labels are sized in units, 10 pixels each, while screen labels are sized and placed in pixels.
 */
#include "RenderFixture.h"
#include "engine/render/Label.h"
#include "engine/render/ScreenLabel.h"

using namespace engine;
using rendertest::RenderFixture;

namespace {

// The box holding every pixel of the last frame that is not black, in screen pixels.
struct Ink {
    // The limits start inverted, so the first matching pixel sets all four; without a match maxX
    // stays -1 and Any is false.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    bool Any() const { return maxX >= 0; }
};

}  // namespace

class LabelDraw : public RenderFixture {
protected:
    // A plain function pointer accepts only lambdas without captures. Coordinates count up from
    // the lower-left corner, as in ScreenPixel.
    Ink InkOf(bool (*match)(Color)) const {
        Ink ink;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (match(ScreenPixel(x, y))) {
                    ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                }
        return ink;
    }
    Label& MakeLabel(const std::string& text, TextAlignment alignment) {
        auto& label = CreateGameObject("Label").AddComponent<Label>();
        label.SetText(text);
        label.SetFontSize(1.0f);  // 10 pixels
        label.SetAlignment(alignment);
        return label;
    }
};

TEST_F(LabelDraw, AlignmentPlacesTheTextAroundItsOrigin) {
    MakeCamera("Camera");
    struct Case {
        TextAlignment alignment;
        bool (*check)(const Ink&);
    };
    // The label stays at the world origin, which is column 50. The few pixels of slack allow for
    // the space around the glyphs.
    const Case cases[] = {
        {TextAlignment::Left, [](const Ink& i) { return i.minX >= 49 && i.minX <= 52; }},
        {TextAlignment::Center, [](const Ink& i) { return std::abs((i.minX + i.maxX) / 2 - 50) <= 2; }},
        {TextAlignment::Right, [](const Ink& i) { return i.maxX >= 47 && i.maxX <= 50; }},
    };
    for (const Case& c : cases) {
        Label& label = MakeLabel("HHHH", c.alignment);
        Frame();
        Ink ink = InkOf([](Color p) { return p.r > 0.5f; });
        ASSERT_TRUE(ink.Any());
        EXPECT_TRUE(c.check(ink)) << static_cast<int>(c.alignment) << ": " << ink.minX << ".." << ink.maxX;
        EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 50.0, 3.0);
        EXPECT_LE(ink.maxY - ink.minY, 10);
        // Removed at once, because a label left over would add its ink to the next case's box.
        DestroyImmediate(label.GetGameObject());
    }
}

TEST_F(LabelDraw, ColourTagsColourTheirWordsAndSizeScalesWithTheFont) {
    MakeCamera("Camera");
    Label& label = MakeLabel("<color=#FF0000>HH</color><color=#0000FF>HH</color>", TextAlignment::Center);
    Frame();
    // Both channels are tested so that a mixed edge pixel, such as red 0.6 with blue 0.4, counts
    // for neither word.
    Ink red = InkOf([](Color p) { return p.r > 0.5f && p.b < 0.3f; });
    Ink blue = InkOf([](Color p) { return p.b > 0.5f && p.r < 0.3f; });
    ASSERT_TRUE(red.Any());
    ASSERT_TRUE(blue.Any());
    // The words may share a column or overlap by one pixel where their edges meet.
    EXPECT_LT(red.maxX, blue.minX + 2);

    Vector2 small = label.PreferredSize();
    label.SetFontSize(2.0f);
    EXPECT_NEAR(label.PreferredSize().x, small.x * 2.0f, small.x * 0.1f);
    EXPECT_GT(small.y, 0.9f);
}

TEST_F(LabelDraw, ScreenLabelSitsOnItsScreenPointOverTheWorld) {
    MakeCamera("Camera");
    auto& square = MakeSquare("square", Color::Blue(), 0.0f, 0.0f, 10.0f);  // the whole screen
    // The label has to appear even over the UI layer. The square has no red, so the red test below
    // finds only the label.
    square.SetSortingLayerName("UI");
    auto& label = CreateGameObject("Score").AddComponent<ScreenLabel>();
    label.SetText("HH");
    label.Style().fontSize = 12.0f;
    label.Style().color = Color::Red();
    label.SetPosition({10.0f, 80.0f});
    label.SetPivot({0.0f, 0.0f});  // lower-left corner on the point
    Frame();
    Ink ink = InkOf([](Color p) { return p.r > 0.5f; });
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.minX, 10);
    EXPECT_LE(ink.minX, 13);
    EXPECT_GE(ink.minY, 80);
    EXPECT_LE(ink.maxY, 80 + 14);
    label.SetEnabled(false);
    // InkOf reads the last frame drawn, so the change shows only after a new one.
    Frame();
    EXPECT_FALSE(InkOf([](Color p) { return p.r > 0.5f; }).Any());
}
