#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>
#include <memory>

#include "engine/render/RenderTarget.h"
#include "engine/render/ScaledSpriteCache.h"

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

void ExpectColor(const RenderTarget& target, int x, int y, Color expected, float tolerance = 0.02f) {
    Color c = target.Pixels().GetPixel(x, y);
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

TEST(RenderTargetSprite, StrongShrinkingAveragesInsteadOfSparkling) {
    // A one-texel checkerboard drawn 16 times smaller must come out grey, not black or white.
    auto tex = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, (x + y) % 2 == 0 ? Color::White() : Color::Black());
    RenderTarget target(8, 8);
    target.DrawSprite(Sprite(tex, {}, {0.5f, 0.5f}, 64.0f), Place(4, 4, 4));
    for (int x = 3; x < 5; ++x) ExpectColor(target, x, 3, Color{0.5f, 0.5f, 0.5f, 1.0f}, 0.08f);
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
    EXPECT_NEAR(ramp.Pixels().GetPixel(20, 5).r, 0.5f, 0.03f);
    EXPECT_LT(ramp.Pixels().GetPixel(5, 5).r, ramp.Pixels().GetPixel(35, 5).r);
}

// Slivers, fans and large triangles cover exactly the pixels whose centres lie inside them (each edge
// counted by the top-left rule), so a mesh of them leaves no gap and no double-drawn pixel.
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
    // Inside the polygon every pixel was drawn exactly once (a quarter grey); outside, none.
    int inside = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float r = target.Pixels().GetPixel(x, y).r;
            const Vector2 p{static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y};
            const float d = (p.x * p.x) / (29.0f * 29.0f) + (p.y * p.y) / (27.0f * 27.0f);
            if (d < 0.97f) {
                EXPECT_NEAR(r, 0.25f, 0.01f) << x << "," << y;
                ++inside;
            } else if (d > 1.03f) {
                EXPECT_EQ(r, 0.0f) << x << "," << y;
            } else {
                EXPECT_TRUE(r == 0.0f || std::fabs(r - 0.25f) < 0.01f) << x << "," << y;
            }
        }
    }
    EXPECT_GT(inside, 2000);
}

TEST(TextureMips, HalveDownToOneTexel) {
    Texture t(10, 3);
    EXPECT_EQ(t.MipLevel(1).Width(), 5);
    EXPECT_EQ(t.MipLevel(1).Height(), 1);
    EXPECT_EQ(t.MipLevel(5).Width(), 1);
    EXPECT_EQ(t.MipLevel(9).Height(), 1);
}

TEST(RenderTargetSpriteCache, UnrotatedSpritesMatchTheFilteredPathAndFollowTextureChanges) {
    auto tex = std::make_shared<Texture>(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) tex->SetPixel(x, y, Color{x / 31.0f, y / 15.0f, 0.5f, 1.0f});
    Sprite sprite(tex, {}, {0.5f, 0.5f}, 16.0f);  // 2 x 1 units
    SpriteDrawOptions flipped;
    flipped.flipX = true;
    for (const SpriteDrawOptions& options : {SpriteDrawOptions{}, flipped}) {
        RenderTarget filtered(100, 60), cached(100, 60);
        cached.EnableSpriteCache(1 << 16);
        for (int pass = 0; pass < 2; ++pass) cached.DrawSprite(sprite, Place(50, 30, 40), options);
        filtered.DrawSprite(sprite, Place(50, 30, 40), options);
        for (int y = 12; y < 48; y += 5)
            for (int x = 12; x < 88; x += 5)
                ExpectColor(cached, x, y, filtered.Pixels().GetPixel(x, y), 0.04f);
    }

    RenderTarget target(100, 60);
    target.EnableSpriteCache(1 << 16);
    target.DrawSprite(sprite, Place(50, 30, 40));
    tex->Fill(Color::Green());
    target.DrawSprite(sprite, Place(50, 30, 40));
    ExpectColor(target, 50, 30, Color::Green());
}

TEST(RenderTargetSpriteCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    ScaledSpriteCache cache(2500);
    int made = 0;
    auto get = [&](uint64_t id) {
        ScaledSpriteCache::Key key{id, 0, 0, 0, 10, 10, 30, 30, false, false};
        return &cache.Get(key, [&] {
            ++made;
            return std::make_unique<Texture>(30, 30);
        });
    };
    const Texture* first = get(1);
    get(2);
    EXPECT_EQ(get(1), first);  // found again, and now the most recently used
    EXPECT_EQ(made, 2);
    get(3);  // 2700 pixels would exceed 2500: the copy of 2 goes
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_LE(cache.Pixels(), cache.Budget());
    EXPECT_EQ(get(1), first);
    EXPECT_EQ(made, 3);
    get(2);
    EXPECT_EQ(made, 4);
}
