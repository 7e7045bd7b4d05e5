#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/SurfaceRenderer.h"

using namespace engine;

namespace {

// A texture whose left half is one colour and right half another.
std::shared_ptr<Texture> Halves(int w, int h, Color left, Color right) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, x < w / 2 ? left : right);
    return t;
}

// Local units -> pixels: `ppu` pixels per unit, origin at (cx, cy), y flipped.
Matrix2D Place(float cx, float cy, float ppu) {
    return {ppu, 0.0f, 0.0f, -ppu, cx, cy};
}

// What SDL's software renderer makes of the target's draw list.
class Drawn {
public:
    explicit Drawn(const RenderTarget& target) { _renderer.Draw(target.List()); }
    Color At(int x, int y) const { return _renderer.Pixels().GetPixel(x, y); }

private:
    SurfaceRenderer _renderer;
};

void ExpectColor(const RenderTarget& target, int x, int y, Color expected, float tolerance = 0.02f) {
    Color c = Drawn(target).At(x, y);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.a, expected.a, tolerance) << "at " << x << "," << y;
}

}  // namespace

TEST(RenderTargetSprite, CoversExactlyItsScaledRectangleAroundThePivot) {
    RenderTarget target(100, 100);
    target.Clear(Color::Black());
    auto tex = std::make_shared<Texture>(10, 10);
    tex->Fill(Color::Red());
    Sprite sprite(tex, {}, {0.5f, 0.5f}, 10.0f);  // one unit square
    target.DrawSprite(sprite, Place(50, 50, 20));
    ExpectColor(target, 40, 40, Color::Red());
    ExpectColor(target, 59, 59, Color::Red());
    ExpectColor(target, 39, 50, Color::Black());
    ExpectColor(target, 60, 50, Color::Black());
    ExpectColor(target, 50, 39, Color::Black());
    ExpectColor(target, 50, 60, Color::Black());

    // A pivot at the lower-left corner puts the square up and to the right of the origin.
    RenderTarget second(100, 100);
    second.Clear(Color::Black());
    second.DrawSprite(Sprite(tex, {}, {0.0f, 0.0f}, 10.0f), Place(50, 50, 20));
    ExpectColor(second, 51, 31, Color::Red());
    ExpectColor(second, 45, 45, Color::Black());
    ExpectColor(second, 55, 55, Color::Black());
}

TEST(RenderTargetSprite, FlipAndRotationMoveTheHalvesWhereExpected) {
    auto tex = Halves(20, 10, Color::Red(), Color::Blue());
    Sprite sprite(tex, {}, {0.5f, 0.5f}, 10.0f);  // 2 x 1 units

    struct Case {
        const char* name;
        Matrix2D mapping;
        SpriteDrawOptions options;
        std::array<int, 2> redAt, blueAt;
    };
    SpriteDrawOptions flipped;
    flipped.flipX = true;
    // 90 degrees counter-clockwise in the world: the left (red) half ends up at the bottom of the picture.
    Matrix2D rotated{0.0f, -20.0f, -20.0f, 0.0f, 50.0f, 50.0f};
    const Case cases[] = {
        {"plain", Place(50, 50, 20), {}, {35, 50}, {65, 50}},
        {"flipX", Place(50, 50, 20), flipped, {65, 50}, {35, 50}},
        {"rotated", rotated, {}, {50, 65}, {50, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTarget target(100, 100);
        target.Clear(Color::Black());
        target.DrawSprite(sprite, c.mapping, c.options);
        ExpectColor(target, c.redAt[0], c.redAt[1], Color::Red());
        ExpectColor(target, c.blueAt[0], c.blueAt[1], Color::Blue());
    }
}

TEST(RenderTargetSprite, TintBlendsOverWhatIsThere) {
    RenderTarget target(40, 40);
    target.Clear(Color::White());
    auto tex = std::make_shared<Texture>(4, 4);
    tex->Fill(Color::White());
    SpriteDrawOptions options;
    options.tint = Color{0.0f, 0.0f, 1.0f, 0.5f};
    target.DrawSprite(Sprite(tex, {}, {0.5f, 0.5f}, 4.0f), Place(20, 20, 20), options);
    ExpectColor(target, 20, 20, Color{0.5f, 0.5f, 1.0f, 1.0f});
    ExpectColor(target, 2, 2, Color::White());
}

TEST(RenderTargetSprite, TextureOffsetScrollsThePictureAndRepeatsIt) {
    auto tex = Halves(20, 10, Color::Red(), Color::Blue());
    RenderTarget target(100, 100);
    SpriteDrawOptions options;
    options.textureOffset = {0.5f, 0.0f};
    target.DrawSprite(Sprite(tex, {}, {0.5f, 0.5f}, 10.0f), Place(50, 50, 20), options);
    // Half a picture of scroll swaps the halves.
    ExpectColor(target, 35, 50, Color::Blue());
    ExpectColor(target, 65, 50, Color::Red());
}

TEST(RenderTargetClip, NothingIsDrawnOutsideTheClip) {
    RenderTarget target(50, 50);
    target.Clear(Color::Black());
    target.SetClip(PixelRect{0, 0, 25, 50});
    target.FillRect({0, 0, 50, 50}, Color::Green());
    auto tex = std::make_shared<Texture>(4, 4);
    tex->Fill(Color::Red());
    target.DrawSprite(Sprite(tex, {}, {0.5f, 0.5f}, 4.0f), Place(25, 25, 40));
    ExpectColor(target, 10, 10, Color::Red());
    ExpectColor(target, 30, 10, Color::Black());
    target.SetClip(std::nullopt);
    EXPECT_EQ(target.Clip(), (PixelRect{0, 0, 50, 50}));
}

TEST(RenderTargetTriangles, SharedEdgesAreDrawnOnceAndColoursInterpolate) {
    RenderTarget target(40, 40);
    target.Clear(Color::Black());
    Color half{1.0f, 1.0f, 1.0f, 0.5f};
    // A square as two translucent triangles: a pixel drawn twice would come out brighter than its neighbours.
    Vertex a{{5, 5}, {}, half}, b{{35, 5}, {}, half}, c{{35, 35}, {}, half}, d{{5, 35}, {}, half};
    std::array<Vertex, 6> square{a, b, c, a, c, d};
    target.DrawTriangles(square);
    for (int i = 5; i < 35; ++i) ExpectColor(target, i, i, Color{0.5f, 0.5f, 0.5f, 1.0f});
    ExpectColor(target, 20, 10, Color{0.5f, 0.5f, 0.5f, 1.0f});
    ExpectColor(target, 2, 20, Color::Black());

    RenderTarget ramp(40, 10);
    ramp.Clear(Color::Black());
    Vertex l0{{0, 0}, {}, Color::Black()}, r0{{40, 0}, {}, Color::White()};
    Vertex l1{{0, 10}, {}, Color::Black()}, r1{{40, 10}, {}, Color::White()};
    std::array<Vertex, 6> quad{l0, r0, r1, l0, r1, l1};
    ramp.DrawTriangles(quad);
    Drawn drawn(ramp);
    EXPECT_NEAR(drawn.At(20, 5).r, 0.5f, 0.03f);
    EXPECT_LT(drawn.At(5, 5).r, drawn.At(35, 5).r);
}

// Slivers, fans and large triangles meeting in a mesh leave no gap and draw no pixel twice. SDL's software
// renderer puts corners on whole pixels, so the outline itself may move by up to half a pixel.
TEST(RenderTargetTriangles, AFanOfSliversCoversEveryPixelOfItsPolygonOnce) {
    constexpr int Size = 64;
    RenderTarget target(Size, Size);
    target.Clear(Color::Black());
    // A 40-gon around the centre as a fan: long thin triangles meeting at one point.
    std::vector<Vertex> fan;
    const Color quarter{1.0f, 1.0f, 1.0f, 0.25f};
    const Vector2 centre{31.3f, 30.7f};
    constexpr int Sides = 40;
    auto corner = [&](int k) {
        float a = 6.2831853f * static_cast<float>(k) / Sides;
        return Vector2{centre.x + 29.0f * std::cos(a), centre.y + 27.0f * std::sin(a)};
    };
    for (int k = 0; k < Sides; ++k) {
        fan.push_back({centre, {}, quarter});
        fan.push_back({corner(k), {}, quarter});
        fan.push_back({corner(k + 1), {}, quarter});
    }
    target.DrawTriangles(fan);
    Drawn drawn(target);
    // Inside the polygon every pixel was drawn exactly once (a quarter grey); outside, none.
    int inside = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float r = drawn.At(x, y).r;
            const Vector2 p{static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y};
            const float d = (p.x * p.x) / (29.0f * 29.0f) + (p.y * p.y) / (27.0f * 27.0f);
            if (d < 0.95f) {
                EXPECT_NEAR(r, 0.25f, 0.01f) << x << "," << y;
                ++inside;
            } else if (d > 1.05f) {
                EXPECT_EQ(r, 0.0f) << x << "," << y;
            } else {
                EXPECT_TRUE(r == 0.0f || std::fabs(r - 0.25f) < 0.01f) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inside, 2000);
}

TEST(RenderTargetTriangles, RepeatingTexelCoordinatesWrapAroundTheTexture) {
    // u runs over two and a half widths of a red | blue texture.
    auto tex = Halves(4, 4, Color::Red(), Color::Blue());
    RenderTarget target(100, 10);
    Vertex l0{{0, 0}, {0, 0}, Color::White()}, r0{{100, 0}, {10, 0}, Color::White()};
    Vertex l1{{0, 10}, {0, 4}, Color::White()}, r1{{100, 10}, {10, 4}, Color::White()};
    std::array<Vertex, 6> quad{l0, r0, r1, l0, r1, l1};
    target.DrawTriangles(quad, tex.get(), true);
    for (const DrawCommand& command : target.List().Commands())
        for (int i = 0; i < command.vertexCount; ++i) {
            const SDL_Vertex& v = target.List().Vertices()[static_cast<size_t>(command.firstVertex + i)];
            EXPECT_GE(v.tex_coord.x, -1e-4f);
            EXPECT_LE(v.tex_coord.x, 1.0f + 1e-4f);
        }
    Drawn drawn(target);
    // One texel is 10 pixels: red, blue, red, blue, red in stripes of 20.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Color c = drawn.At(20 * k + 10, 5);
        EXPECT_GT(k % 2 == 0 ? c.r : c.b, 0.9f);
    }
}

TEST(RenderTargetList, DrawsSharingPictureAndClipBecomeOneCall) {
    auto a = std::make_shared<Texture>(4, 4), b = std::make_shared<Texture>(4, 4);
    RenderTarget target(50, 50);
    target.DrawImage(*a, 0, 0);
    target.DrawImage(*a, 10, 0);
    target.DrawImage(*b, 20, 0);
    target.SetClip(PixelRect{0, 0, 10, 10});
    target.DrawImage(*b, 30, 0);
    target.SetClip(PixelRect{0, 0, 0, 10});
    target.DrawImage(*b, 0, 0);  // clipped away entirely
    const auto& commands = target.List().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].texture, a.get());
    EXPECT_EQ(commands[0].indexCount, 12);
    EXPECT_EQ(commands[1].texture, b.get());
    EXPECT_EQ(commands[2].clip.w, 10);
    target.Reset(20, 30);
    EXPECT_TRUE(target.List().Empty());
    EXPECT_EQ(target.Clip(), (PixelRect{0, 0, 20, 30}));
}

// Pictures composed from other pictures stay premultiplied, so half-covered pixels keep their colour.
TEST(SurfaceRendererCompose, TranslucentOverClearStaysPremultiplied) {
    Texture picture(4, 4);
    auto ink = std::make_shared<Texture>(2, 2);
    ink->Fill(Color{1.0f, 0.0f, 0.0f, 0.5f});
    RenderTarget target(4, 4);
    target.DrawImage(*ink, 0, 0);
    target.DrawImage(*ink, 0, 0, Color{0.0f, 0.0f, 1.0f, 1.0f});  // tinted blue: red * blue is black
    SurfaceRenderer::DrawOnto(picture, target.List());
    Color c = picture.GetPixel(1, 1);
    EXPECT_NEAR(c.a, 0.75f, 0.02f);
    EXPECT_NEAR(c.r, 1.0f / 3.0f, 0.03f);
    EXPECT_NEAR(c.b, 0.0f, 0.02f);
    EXPECT_EQ(picture.GetPixel(3, 3).a, 0.0f);
}

// A picture is uploaded once, and again when it changes.
TEST(SurfaceRendererTextures, FollowChangesOfThePicture) {
    auto tex = std::make_shared<Texture>(2, 2);
    tex->Fill(Color::Red());
    RenderTarget target(4, 4);
    target.DrawImage(*tex, 0, 0);
    SurfaceRenderer renderer;
    renderer.Draw(target.List());
    EXPECT_GT(renderer.Pixels().GetPixel(1, 1).r, 0.9f);
    tex->Fill(Color::Green());
    renderer.Draw(target.List());
    EXPECT_GT(renderer.Pixels().GetPixel(1, 1).g, 0.9f);
    EXPECT_LT(renderer.Pixels().GetPixel(1, 1).r, 0.1f);
}

// A straight sprite repeating its picture is cut into one rectangle per repeat (which replays as a copy),
// and the repeats meet without a gap even where they meet between pixels.
TEST(RenderTargetSprite, ARepeatedStraightSpriteIsCutIntoRectanglesThatMeetWithoutGaps) {
    auto tex = Halves(8, 8, Color::Red(), Color::Blue());
    RenderTarget target(100, 100);
    target.Clear(Color::Black());
    SpriteDrawOptions options;
    options.textureScale = {3.3f, 2.0f};
    options.textureOffset = {0.1f, 0.0f};
    // 8 x 8 units of 10.3 pixels, from 8.8 to 91.2: repeats 25 pixels wide meeting between pixels.
    target.DrawSprite(Sprite(tex, {}, {0.5f, 0.5f}, 1.0f), Place(50, 50, 10.3f), options);
    const DrawCommand& pieces = target.List().Commands().back();
    ASSERT_EQ(pieces.indexCount % 6, 0);
    EXPECT_EQ(pieces.indexCount / 6, 4 * 2);  // 3.3 repeats offset by 0.1 touch four columns
    for (int i = 0; i < pieces.indexCount; i += 6) {
        std::array<const SDL_Vertex*, 6> corners;
        for (int k = 0; k < 6; ++k)
            corners[static_cast<size_t>(k)] = &target.List().Vertices()[static_cast<size_t>(
                pieces.firstVertex +
                target.List().Indices()[static_cast<size_t>(pieces.firstIndex + i + k)])];
        EXPECT_TRUE(ScreenQuad::From(corners).has_value()) << "piece " << i / 6;
    }
    Drawn drawn(target);
    for (int y = 10; y < 90; y += 7)
        for (int x = 10; x < 90; ++x) {
            Color c = drawn.At(x, y);
            EXPECT_GT(c.r + c.b, 0.9f) << x << "," << y;
        }
}
