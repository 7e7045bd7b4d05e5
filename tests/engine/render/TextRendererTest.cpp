/*
 * Checks text layout and drawing through TextRenderer's two calls: Measure, which gives the size a
 * text needs, and Render, which returns a picture of it. The measuring tests mostly compare one
 * result with another, changing a single style field at a time, so they depend little on the
 * font's exact widths. The rendering tests scan the picture's pixels for solid ink and judge its
 * colour and position.
 */
#include <gtest/gtest.h>

#include "engine/render/PixelFormat.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

TEST(TextRendererMeasure, GrowsWithTextSizeLinesAndOutline) {
    TextStyle style;
    style.fontSize = 32.0f;
    Vector2 one = TextRenderer::Measure("Level 12", style);
    EXPECT_GT(one.x, 60.0f);
    EXPECT_GT(one.y, 30.0f);
    EXPECT_EQ(TextRenderer::Measure("", style), (Vector2{0.0f, 0.0f}));

    Vector2 two = TextRenderer::Measure("Level 12\nLevel 12", style);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_GT(two.y, one.y * 1.8f);

    // Tags take no room; the visible text does.
    EXPECT_FLOAT_EQ(TextRenderer::Measure("<color=red>Level</color> 12", style).x, one.x);
    // With rich text off the tags are ordinary characters and take up width.
    style.richText = false;
    EXPECT_GT(TextRenderer::Measure("<color=red>Level</color> 12", style).x, one.x);
    style.richText = true;

    style.outlineWidth = 3.0f;
    // The outline adds its width on both sides: 2 x 3 = 6 pixels.
    EXPECT_FLOAT_EQ(TextRenderer::Measure("Level 12", style).x, one.x + 6.0f);
    style.outlineWidth = 0.0f;

    style.fontSize = 64.0f;
    EXPECT_GT(TextRenderer::Measure("Level 12", style).x, one.x * 1.8f);
}

TEST(TextRendererMeasure, WrapsBetweenWordsAtTheWrapWidth) {
    TextStyle style;
    style.fontSize = 20.0f;
    Vector2 line = TextRenderer::Measure("one two three four", style);
    // At 60 percent of the single line's width the text needs at least two lines, yet each word
    // must still fit by itself for the width check below to hold.
    style.wrapWidth = line.x * 0.6f;
    Vector2 wrapped = TextRenderer::Measure("one two three four", style);
    EXPECT_LE(wrapped.x, style.wrapWidth);
    EXPECT_GT(wrapped.y, line.y * 1.5f);
    // A word wider than the wrap width still shows, on a line of its own.
    style.wrapWidth = 5.0f;
    EXPECT_GT(TextRenderer::Measure("unbreakable", style).x, 5.0f);
}

TEST(TextRendererRender, ColoursRunsAndAlignsLines) {
    TextStyle style;
    style.fontSize = 24.0f;
    style.color = Color::White();
    auto image = TextRenderer::Render("<color=#FF0000>IIII</color><color=#0000FF>IIII</color>", style);
    ASSERT_TRUE(image);
    Vector2 size = TextRenderer::Measure("<color=#FF0000>IIII</color><color=#0000FF>IIII</color>", style);
    // Render must lay text out just as Measure does, with the size cut down to whole pixels.
    EXPECT_EQ(image->Width(), static_cast<int>(size.x));
    EXPECT_EQ(image->Height(), static_cast<int>(size.y));
    // The left half's ink is red, the right half's blue.
    float redLeft = 0, blueRight = 0, blueLeft = 0;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x) {
            Color c = image->GetPixel(x, y);
            // Soft glyph edges are skipped, so the sums hold nearly opaque ink only.
            if (c.a < 0.9f) continue;
            bool left = x < image->Width() / 2;
            if (left)
                redLeft += c.r, blueLeft += c.b;
            else
                blueRight += c.b;
        }
    EXPECT_GT(redLeft, 10.0f);
    EXPECT_GT(blueRight, 10.0f);
    EXPECT_LT(blueLeft, redLeft * 0.1f);

    // Right alignment pushes the short line to the right edge.
    style.alignment = TextAlignment::Right;
    auto aligned = TextRenderer::Render("WWWWWWWW\nI", style);
    int lastRowWithInk = 0, minInkX = aligned->Width();
    // Starts just below the middle to leave out the wide first line, so the smallest inked column
    // found is the left edge of the I.
    for (int y = aligned->Height() / 2 + 2; y < aligned->Height(); ++y)
        for (int x = 0; x < aligned->Width(); ++x)
            if (aligned->GetPixel(x, y).a > 0.5f) minInkX = std::min(minInkX, x), lastRowWithInk = y;
    // Proves that ink was found at all. Without any, minInkX would keep its starting value, the
    // full width, and the next check would pass on an empty line.
    EXPECT_GT(lastRowWithInk, 0);
    EXPECT_GT(minInkX, aligned->Width() * 3 / 4);
}

TEST(TextRendererRender, OutlineSurroundsTheGlyphs) {
    TextStyle style;
    style.fontSize = 40.0f;
    style.color = Color::White();
    style.outlineWidth = 3.0f;
    style.outlineColor = Color::Black();
    auto image = TextRenderer::Render("O", style);
    ASSERT_TRUE(image);
    // Scanning a row through the middle from the left, the first ink is the dark outline, then white fill.
    int y = image->Height() / 2;
    int x = 0;
    while (x < image->Width() && image->GetPixel(x, y).a < 0.9f) ++x;
    // Reaching the width means the row had no solid ink, and the pixel read below would lie
    // outside the picture.
    ASSERT_LT(x, image->Width());
    EXPECT_LT(image->GetPixel(x, y).r, 0.3f);
    bool foundWhite = false;
    // Twelve pixels reach past the 3 pixel outline into the letter's stroke, and the second
    // condition keeps the scan inside the picture.
    for (int k = x; k < x + 12 && k < image->Width(); ++k) foundWhite |= image->GetPixel(k, y).r > 0.9f;
    EXPECT_TRUE(foundWhite);
}
