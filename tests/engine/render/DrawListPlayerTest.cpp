/*
 * Tests how pairs of triangles are recognised as straight rectangles and how such a rectangle,
 * when big and stretched, is played through SDL. The first test hands six corners straight to
 * ScreenQuad. The second records triangles into a RenderTarget, plays its draw list on a software
 * renderer and reads single pixels back from the surface. It also watches the player's count of
 * stretched pictures, which has to rise with the quad and fall once a frame no longer draws it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawListPlayer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

SDL_Vertex Corner(float x, float y, float u, float v, SDL_Color color = {255, 255, 255, 255}) {
    return {{x, y}, color, {u, v}};
}

// The pointer array is gone when this returns, and a caller may pass temporary corners, so the
// tests read only rectangle and picture coordinates from the result.
std::optional<ScreenQuad> QuadOf(const std::array<SDL_Vertex, 6>& corners) {
    std::array<const SDL_Vertex*, 6> pointers;
    for (size_t k = 0; k < 6; ++k) pointers[k] = &corners[k];
    return ScreenQuad::From(pointers);
}

// A picture in four quadrants: red, green (top), blue, white (bottom).
std::shared_ptr<Texture> Quadrants(int size) {
    auto texture = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Row 0 is the top. With size 8, texel (3, 3) is red, (4, 3) green, (3, 4) blue and
            // (4, 4) white.
            bool right = x >= size / 2, bottom = y >= size / 2;
            texture->SetPixel(
                x, y,
                bottom ? (right ? Color::White() : Color::Blue()) : (right ? Color::Green() : Color::Red()));
        }
    return texture;
}

// A player over SDL's software renderer on a black surface.
class SoftwareFrame {
public:
    // Members are initialised in the order they are declared, and each needs the one before it:
    // surface, renderer, player.
    SoftwareFrame(int width, int height)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface)),
          _player(std::make_unique<DrawListPlayer>(_renderer)) {}
    ~SoftwareFrame() {
        // The player goes first because it was built on the renderer. Left to the unique_ptr, it
        // would be destroyed after this body, when the renderer no longer exists.
        _player.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    void Play(const DrawList& list) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        _player->Play(list);
        // SDL may queue drawing commands. At reads the surface's memory directly, so the queue has
        // to be carried out before this returns.
        SDL_RenderFlush(_renderer);
    }
    SDL_Color At(int x, int y) const {
        // The pitch is in bytes and may include padding, so the row step is pitch / 4 pixels
        // rather than the width. Red sits in bits 16 to 23: 0xFF800000 gives red 128.
        Uint32 p = static_cast<const Uint32*>(_surface->pixels)[y * (_surface->pitch / 4) + x];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
    }
    const DrawListPlayer& Player() const { return *_player; }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<DrawListPlayer> _player;
};

// Three steps of slack per channel absorb rounding in blending and scaling; the label tells which
// sample failed.
void ExpectRgb(SDL_Color c, int r, int g, int b, const char* where) {
    EXPECT_NEAR(c.r, r, 3) << where;
    EXPECT_NEAR(c.g, g, 3) << where;
    EXPECT_NEAR(c.b, b, 3) << where;
}

}  // namespace

TEST(ScreenQuad, RecognisesTwoTrianglesMakingAStraightRectangleAndNothingElse) {
    const SDL_Vertex tl = Corner(10, 20, 0, 0), tr = Corner(50, 20, 1, 0), br = Corner(50, 80, 1, 1),
                     bl = Corner(10, 80, 0, 1);
    struct Case {
        const char* name;
        std::array<SDL_Vertex, 6> corners;
        bool quad;
    };
    // Two pixels right of and one below the true corner, which is enough to make the outline no
    // longer a rectangle.
    const SDL_Vertex turned = Corner(52, 81, 1, 1);
    const SDL_Vertex sheared = Corner(50, 80, 0.9f, 1);
    // A texture copy in SDL takes one colour for the whole picture, so corners of different
    // colours cannot become a single quad.
    const SDL_Vertex red = Corner(50, 80, 1, 1, {255, 0, 0, 255});
    // In the overlapping case the shared side is the top edge instead of a diagonal, so the
    // triangles cover the upper part twice and leave a gap at the bottom. The case without area
    // has width 40 but height 0.
    const std::vector<Case> cases{
        {"split along one diagonal", {tl, tr, br, tl, br, bl}, true},
        {"split along the other", {tr, br, bl, tr, bl, tl}, true},
        {"corners in any order", {br, tl, tr, bl, br, tl}, true},
        {"sharing a side overlaps", {tl, tr, br, tl, tr, bl}, false},
        {"one corner moved off the rectangle", {tl, tr, turned, tl, turned, bl}, false},
        {"picture sheared", {tl, tr, sheared, tl, sheared, bl}, false},
        {"colours differ", {tl, tr, red, tl, red, bl}, false},
        {"two separate triangles",
         {tl, tr, br, Corner(0, 0, 0, 0), Corner(5, 0, 1, 0), Corner(5, 5, 1, 1)},
         false},
        {"no area", {tl, tl, tr, tl, tr, tr}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ScreenQuad> quad = QuadOf(c.corners);
        // The assertion ends the whole test on failure, so the quad is never read when it is
        // missing.
        ASSERT_EQ(quad.has_value(), c.quad);
        if (!quad) continue;
        EXPECT_FLOAT_EQ(quad->rect.x, 10);
        EXPECT_FLOAT_EQ(quad->rect.y, 20);
        EXPECT_FLOAT_EQ(quad->rect.w, 40);
        EXPECT_FLOAT_EQ(quad->rect.h, 60);
        EXPECT_FLOAT_EQ(quad->uvMin.x, 0);
        EXPECT_FLOAT_EQ(quad->uvMax.y, 1);
    }

    // Mirrored pictures keep their direction in the coordinates.
    std::optional<ScreenQuad> mirrored =
        QuadOf({Corner(10, 20, 1, 0), Corner(50, 20, 0, 0), Corner(50, 80, 0, 1), Corner(10, 20, 1, 0),
                Corner(50, 80, 0, 1), Corner(10, 80, 1, 1)});
    ASSERT_TRUE(mirrored);
    // uvMin belongs to the left and top edges and is not the smaller value: here it is 1 on the
    // left and 0 on the right.
    EXPECT_FLOAT_EQ(mirrored->uvMin.x, 1);
    EXPECT_FLOAT_EQ(mirrored->uvMax.x, 0);
}

// A big stretched quad is copied from a picture stretched once: it covers the pixels its triangles would,
// shows the picture the right way round, tinted, and the stretched picture is kept only while drawn.
TEST(DrawListPlayerQuads, ABigStretchedQuadIsCopiedTheWayItsTrianglesWouldDrawIt) {
    auto picture = Quadrants(8);
    struct Case {
        const char* name;
        float u0, v0, u1, v1;  // at the left/top and right/bottom edges
        Color tint;
        std::array<std::array<int, 3>, 4> quadrants;  // top-left, top-right, bottom-left, bottom-right
    };
    // The tinted case blends over black: white times (1, 1, 0) at half opacity gives (128, 128,
    // 0), and blue loses its only channel. The last case uses a part of the picture, so green or
    // blue at its edges would show that neighbouring texels had leaked in.
    const std::vector<Case> cases{
        {"straight", 0, 0, 1, 1, Color::White(), {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}},
        {"mirrored across",
         1,
         0,
         0,
         1,
         Color::White(),
         {{{0, 255, 0}, {255, 0, 0}, {255, 255, 255}, {0, 0, 255}}}},
        {"mirrored upright",
         0,
         1,
         1,
         0,
         Color::White(),
         {{{0, 0, 255}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}}}},
        {"tinted half clear",
         0,
         0,
         1,
         1,
         Color{1.0f, 1.0f, 0.0f, 0.5f},
         {{{128, 0, 0}, {0, 128, 0}, {0, 0, 0}, {128, 128, 0}}}},
        {"the top-left quadrant alone",
         0,
         0,
         0.5f,
         0.5f,
         Color::White(),
         {{{255, 0, 0}, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTarget target(128, 128);
        // Corners between pixels: the quad covers columns 10 to 89 and rows 21 to 100, as SDL fills them.
        const float x0 = 10.3f, y0 = 20.6f, x1 = 90.3f, y1 = 100.6f;
        // Picture coordinates are given in texels here, hence the factor 8: an edge at 0.5 becomes
        // texel 4.
        Vertex tl{{x0, y0}, {c.u0 * 8, c.v0 * 8}, c.tint}, tr{{x1, y0}, {c.u1 * 8, c.v0 * 8}, c.tint};
        Vertex br{{x1, y1}, {c.u1 * 8, c.v1 * 8}, c.tint}, bl{{x0, y1}, {c.u0 * 8, c.v1 * 8}, c.tint};
        target.DrawTriangles(std::array<Vertex, 6>{tl, tr, br, tl, br, bl}, picture.get());
        SoftwareFrame frame(128, 128);
        frame.Play(target.List());
        // Matching pixels alone could also come from drawing the triangles; the count shows that
        // the stretched copy was used.
        EXPECT_EQ(frame.Player().StretchedPictures(), 1u);
        const auto& q = c.quadrants;
        // The quad's middle is near (50, 61), so these four samples lie well inside their
        // quadrants.
        ExpectRgb(frame.At(30, 40), q[0][0], q[0][1], q[0][2], "top-left");
        ExpectRgb(frame.At(70, 40), q[1][0], q[1][1], q[1][2], "top-right");
        ExpectRgb(frame.At(30, 80), q[2][0], q[2][1], q[2][2], "bottom-left");
        ExpectRgb(frame.At(70, 80), q[3][0], q[3][1], q[3][2], "bottom-right");
        // The corner pixels, just inside.
        ExpectRgb(frame.At(10, 21), q[0][0], q[0][1], q[0][2], "top-left corner");
        ExpectRgb(frame.At(89, 21), q[1][0], q[1][1], q[1][2], "top-right corner");
        ExpectRgb(frame.At(10, 100), q[2][0], q[2][1], q[2][2], "bottom-left corner");
        ExpectRgb(frame.At(89, 100), q[3][0], q[3][1], q[3][2], "bottom-right corner");
        // One sample lies directly beyond each edge, so a copy shifted or enlarged by a pixel is
        // caught.
        for (auto [x, y] : {std::pair{9, 50}, {90, 50}, {50, 20}, {50, 101}})
            ExpectRgb(frame.At(x, y), 0, 0, 0, "outside");

        // Drawn again it is the same picture; a frame without the quad lets it go.
        frame.Play(target.List());
        EXPECT_EQ(frame.Player().StretchedPictures(), 1u);
        // The temporary target lives until the end of this statement, which keeps its list valid
        // while it plays.
        frame.Play(RenderTarget(128, 128).List());
        EXPECT_EQ(frame.Player().StretchedPictures(), 0u);
    }
}
