/*
 * Checks the sprites that SpriteFactory paints from small spec structs by reading back their size,
 * pivot, bounds and single pixels. A test fills in a spec, hands it to a factory call and looks at
 * the returned sprite or its texture. Equal specs are expected to give back the same sprite, and
 * impossible ones to throw. Pixel rows count downwards from the top of the picture, while sprite
 * bounds grow upwards.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteFactory.h"

using namespace engine;

TEST(SpriteFactory, SpritesHaveTheAskedSizeAndPivot) {
    DiscSpec disc;
    disc.size = 64;
    // Placement holds pixels per unit, then the pivot: 64 pixels at 128 per unit make 0.5 units,
    // and the centred pivot puts the left edge at -0.25.
    disc.placement = {128.0f, {0.5f, 0.5f}};
    auto ball = SpriteFactory::Disc(disc);
    EXPECT_EQ(ball->GetTexture()->Width(), 64);
    EXPECT_FLOAT_EQ(ball->Size().x, 0.5f);
    EXPECT_FLOAT_EQ(ball->Size().y, 0.5f);
    EXPECT_FLOAT_EQ(ball->Bounds().x, -0.25f);

    RoundedBoxSpec box;
    box.width = 200;
    box.height = 50;
    box.placement = {100.0f, {0.0f, 1.0f}};
    auto panel = SpriteFactory::RoundedBox(box);
    EXPECT_FLOAT_EQ(panel->Size().x, 2.0f);
    EXPECT_FLOAT_EQ(panel->Size().y, 0.5f);
    EXPECT_EQ(panel->Pivot(), (Vector2{0.0f, 1.0f}));
    // A pivot y of 1 is the top edge, so the box hangs from -0.5 up to 0.
    EXPECT_FLOAT_EQ(panel->Bounds().YMax(), 0.0f);
}

TEST(SpriteFactory, SameSpecReturnsTheCachedSpriteAndAnotherColourANewOne) {
    DiscSpec red;
    red.color = Color::Red();
    DiscSpec blue = red;
    blue.color = Color::Blue();
    auto first = SpriteFactory::Disc(red);
    EXPECT_EQ(SpriteFactory::Disc(red), first);
    EXPECT_NE(SpriteFactory::Disc(blue), first);
}

TEST(SpriteFactory, DiscIsOpaqueInsideClearOutsideAndShadedTowardsTheRim) {
    DiscSpec spec;
    spec.size = 100;
    spec.color = Color{0.2f, 0.6f, 0.9f, 1.0f};
    spec.gloss = false;
    // The sprite pointer is not kept here, so the reference relies on the factory holding on to
    // the sprite after this statement.
    const Texture& t = *SpriteFactory::Disc(spec)->GetTexture();
    EXPECT_FLOAT_EQ(t.GetPixel(50, 50).a, 1.0f);
    EXPECT_FLOAT_EQ(t.GetPixel(1, 1).a, 0.0f);
    // Column 99 is the last one, so the disc has to end short of the texture's edge.
    EXPECT_FLOAT_EQ(t.GetPixel(99, 50).a, 0.0f);
    // Lit from the upper left: the upper-left inside is brighter than the lower-right inside.
    EXPECT_GT(t.GetPixel(35, 35).b, t.GetPixel(65, 65).b);
    // The rim is darker than the body next to it.
    EXPECT_LT(t.GetPixel(97, 50).g, t.GetPixel(80, 50).g);
}

TEST(SpriteFactory, ShapesFillWhereTheyShould) {
    const Texture& ring = *SpriteFactory::Ring({64, 8.0f, Color::White(), {}})->GetTexture();
    EXPECT_EQ(ring.GetPixel(32, 32).a, 0.0f);  // hole
    // Row 4 falls within the 8 pixel band just below the top edge.
    EXPECT_GT(ring.GetPixel(32, 4).a, 0.9f);   // band
    const Texture& star = *SpriteFactory::Star({})->GetTexture();
    EXPECT_GT(star.GetPixel(64, 64).a, 0.9f);  // centre
    EXPECT_GT(star.GetPixel(64, 10).a, 0.5f);  // top tip
    EXPECT_EQ(star.GetPixel(4, 4).a, 0.0f);    // corner
    const Texture& plus = *SpriteFactory::Icon({IconShape::Plus, 64, Color::White(), {}})->GetTexture();
    EXPECT_GT(plus.GetPixel(32, 10).a, 0.9f);
    EXPECT_EQ(plus.GetPixel(8, 8).a, 0.0f);
    GradientSpec gradient;
    gradient.from = Color::White();
    gradient.to = Color::Black();
    const Texture& sky = *SpriteFactory::Gradient(gradient)->GetTexture();
    EXPECT_GT(sky.GetPixel(1, 10).r, sky.GetPixel(1, 245).r);
}

TEST(SpriteFactory, GlyphDrawsAFontSymbolCentred) {
    const Texture& note =
        *SpriteFactory::Glyph({"\xE2\x99\xAA", 64, Color::White(), false, {}})->GetTexture();
    int inked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) inked += note.GetPixel(x, y).a > 0.5f ? 1 : 0;
    EXPECT_GT(inked, 150);  // an eighth note is about 200 pixels at this size
    EXPECT_EQ(note.GetPixel(0, 0).a, 0.0f);
}

TEST(SpriteFactory, RefusesImpossibleSizes) {
    DiscSpec spec;
    spec.size = 0;
    EXPECT_THROW(SpriteFactory::Disc(spec), std::invalid_argument);
    StarSpec star;
    // The size keeps its default, so the point count alone must cause the throw.
    star.points = 2;
    EXPECT_THROW(SpriteFactory::Star(star), std::invalid_argument);
}
