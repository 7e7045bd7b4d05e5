/*
 * Background scenery is run here through a headless runtime: clouds, balloons, the sliding sky,
 * stage backgrounds, a scrolling texture and dressed cloud pictures. Most tests build an object,
 * fill the fields of its component, wake it, let frames or seconds pass and then read transforms,
 * sprites or splines. Random choices are pinned by scripting the shared random source, by ranges
 * that leave a single outcome, or by repeating until each outcome has come up. The order matters
 * where a component works on activation: its fields must be set before the object becomes active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "core/events/EventsHolderCommon.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/QelSplineTransmitter.h"
#include "play/scenery/BackgroundGameplay.h"
#include "play/scenery/GameSceneCloud.h"
#include "play/scenery/GameSceneCloudSpawner.h"
#include "play/scenery/GameSceneFlyingDecoration.h"
#include "play/scenery/ScrollRender.h"
#include "play/scenery/SkyAnimation.h"
#include "support/HeadlessHarness.h"

namespace {

using engine::Vector3;

// The red value tells the sprites of one test apart.
std::shared_ptr<const engine::Sprite> Tinted(float red) {
    engine::DiscSpec spec;
    spec.size = 8;
    spec.color = {red, 0.5f, 0.5f, 1.0f};
    return engine::SpriteFactory::Disc(spec);
}

// An inactive object carrying a drawn path through the anchors and a follower, woken by the caller.
engine::GameObject& Flyer(const char* name, const std::vector<Vector3>& anchors) {
    engine::GameObject& object = engine::CreateGameObject(name);
    // Inactive before any component is added, so that a test can add its own component and set its
    // fields before activation reaches any of them.
    object.SetActive(false);
    object.AddComponent<engine::PathCreator>(engine::BezierPath(anchors));
    object.AddComponent<Qel::QelSplineTransmitter>();
    object.AddComponent<Qel::QelBezierFollower>();
    return object;
}

// The renderer sits on a child of the owner, so the scale and sprite a test reads belong to the
// child's transform and renderer, not to the flying object itself.
engine::SpriteRenderer& PictureOf(engine::GameObject& owner) {
    engine::GameObject& picture = engine::CreateGameObject("Picture", &owner.GetTransform());
    return picture.AddComponent<engine::SpriteRenderer>();
}

// A new fixture, and with it a new harness, is built for each test, so no objects or scripted
// draws are handed on by the fixture.
class Scenery : public ::testing::Test {
protected:
    // The source the game itself draws from; values scripted on it are handed out in the order of
    // the game's draws.
    engine::RandomSource& Random() { return engine::Random::Source(); }
    support::HeadlessHarness harness;
};

}  // namespace

TEST_F(Scenery, ACloudFliesFromADrawnStartOnLevelBuiltAndThenAcrossAtItsHeightForEver) {
    engine::GameObject& object = Flyer("Cloud", {{-20, 4, 0}, {0, 4, 0}, {20, 4, 0}});
    object.GetTransform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    auto& cloud = object.AddComponent<GameSceneCloud>();
    cloud._spriteRenderer = &PictureOf(object);
    cloud._cloudsSprites = {Tinted(0.1f)};  // one sprite: the draw from 0 to 0 takes it
    cloud._startValue = -20;
    cloud._endValue = 20;
    cloud._completeSplineTimer = 3;
    cloud._completeSplineTimer2 = 4;
    object.SetActive(true);
    // Activation and a frame are not enough to start a flight; only the LevelBuilded event below
    // does that.
    harness.RunFrames(1);
    EXPECT_FALSE(cloud.CurrentSpline()) << "a cloud waits for a level";

    // Scale, scale again for the first flight, then its two heights; the first x and the duration.
    Random().ScriptFloats({2.5f, 2.2f, 1.0f, 7.0f});
    Random().ScriptInts({-4, 12});
    EventsHolderCommon::LevelBuilded();
    ASSERT_TRUE(cloud.CurrentSpline());
    // A copy, so the values checked stay those of the first flight. It starts at the drawn x of -4
    // and the first height 1, and ends at _endValue 20 and the second height 7.
    const engine::Spline first = *cloud.CurrentSpline();
    EXPECT_EQ(first.GetPosition(0), (Vector3{-4.0f, 1.0f, 0.0f}));
    EXPECT_EQ(first.GetPosition(2), (Vector3{20.0f, 7.0f, 0.0f}));
    EXPECT_EQ(cloud._spriteRenderer.Get()->GetSprite(), cloud._cloudsSprites.front());
    // The second scale drawn, 2.2, has replaced the 2.5 drawn before it.
    EXPECT_FLOAT_EQ(cloud._spriteRenderer.Get()->GetTransform().LocalScale().x, 2.2f);
    auto& follower = *object.GetComponent<Qel::QelBezierFollower>();
    EXPECT_FLOAT_EQ(follower.FlightTime(), 12.0f);

    // At two frames of about 1/60 s for each 0.03 s step, the 12 s flight lasts about 13.3 s.
    // After 14 s the cloud is therefore in its second flight, which would end near 16.7 s.
    harness.RunSeconds(14.0);  // steps of 0.03 s take two frames each
    ASSERT_TRUE(cloud.CurrentSpline());
    const engine::Spline repeat = *cloud.CurrentSpline();
    EXPECT_EQ(repeat.GetPosition(0), (Vector3{-20.0f, 7.0f, 0.0f})) << "from the start value at its height";
    EXPECT_EQ(repeat.GetPosition(2), (Vector3{20.0f, 7.0f, 0.0f}));
    EXPECT_FLOAT_EQ(follower.FlightTime(), 3.0f) << "the repeat duration's upper bound is excluded";
    // Scripted while the second flight is still under way, so the next flight takes it as its
    // scale. The 3.6 s that follow reach about 17.6 s, past the end of the second flight.
    Random().ScriptFloats({2.9f});
    harness.RunSeconds(3.6);
    EXPECT_FLOAT_EQ(cloud._spriteRenderer.Get()->GetTransform().LocalScale().x, 2.9f) << "and again";
}

TEST_F(Scenery, ABalloonStartsOnlyFromTheSideEntriesAndEndsAtItsHeight) {
    engine::GameObject& object = Flyer("Balloon", {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}});
    auto& balloon = object.AddComponent<GameSceneFlyingDecoration>();
    balloon._ballonObject = &PictureOf(object);
    balloon._ballonsSprite = {Tinted(0.1f), Tinted(0.9f)};
    balloon._lastPointHeight = 110;
    object.SetActive(true);

    std::set<float> starts;
    std::set<const engine::Sprite*> pictures;
    // Sixty flights give both sides and both sprites ample chance to turn up, while the range
    // checks have to hold on each one.
    for (int flight = 0; flight < 60; ++flight) {
        balloon.Reset();
        // Fetched again after each Reset, because every flight has a path of its own.
        const engine::Spline& path = *balloon.CurrentSpline();
        ASSERT_EQ(path.GetPointCount(), 3);
        starts.insert(path.GetPosition(0).x);
        pictures.insert(balloon._ballonObject.Get()->GetSprite().get());
        // With three points the second inner point is the last one: at the full height.
        EXPECT_FLOAT_EQ(path.GetPosition(2).y, 110.0f);
        EXPECT_GE(path.GetPosition(2).x, -5.0f);
        EXPECT_LE(path.GetPosition(2).x, 4.0f);
        // The middle point stands at 0.3 of the full height: 110 * 0.3 = 33.
        EXPECT_FLOAT_EQ(path.GetPosition(1).y, 33.0f);
        EXPECT_GE(balloon.SizeObject(), 0.5f);
        EXPECT_LE(balloon.SizeObject(), 1.5f);
        const int order = balloon._ballonObject.Get()->SortingOrder();
        EXPECT_TRUE(order >= -2 && order <= 1) << order;
    }
    // Comparing whole sets fails on a start from anywhere else as well as on a side that never
    // came up.
    EXPECT_EQ(starts, (std::set<float>{-15.0f, 15.0f}));
    EXPECT_EQ(pictures.size(), 2u) << "every sprite of a balloon can be drawn";
}

TEST_F(Scenery, TheSkySlidesToItsFarBoundThenStartsAgainFromTheNear) {
    engine::GameObject& sky = engine::CreateGameObject("Sky");
    engine::GameObject& low = engine::CreateGameObject("Min");
    engine::GameObject& high = engine::CreateGameObject("Max");
    // The bounds stand at height 9 and the sky at 2, which shows that only x is taken from them:
    // the sky must keep its own height.
    low.GetTransform().SetPosition({-4.0f, 9.0f, 0.0f});
    high.GetTransform().SetPosition({6.0f, 9.0f, 0.0f});
    // With no distance left to cover, the first slide has a duration of zero and must still end
    // and hand over to the next.
    sky.GetTransform().SetPosition({6.0f, 2.0f, 0.0f});  // already at the far bound
    auto& slide = sky.AddComponent<SkyAnimation>();
    slide.minPosX = &low;
    slide.maxPosX = &high;
    slide.speed = 10.0f;
    harness.RunFrames(3);
    EXPECT_LT(sky.GetTransform().Position().x, 6.0f) << "a slide of no time, then back at the near bound";
    EXPECT_FLOAT_EQ(sky.GetTransform().Position().y, 2.0f);
    // Three frames at 10 units a second cover at most about 0.5, so the sky is still close to the
    // near bound at -4.
    EXPECT_LT(sky.GetTransform().Position().x, -2.0f);
    // Ten units at 10 a second take one second.
    harness.RunSeconds(0.9);
    EXPECT_GT(sky.GetTransform().Position().x, 4.0f);
    // Together with the 0.9 s and the first frames this is more than the one second a slide takes,
    // so x has jumped back from near 6 to the left half.
    harness.RunSeconds(0.2);
    EXPECT_LT(sky.GetTransform().Position().x, 0.0f) << "round again";
}

TEST_F(Scenery, OnlyTheFirstStageBackgroundEnabledShowsItsMainTexture) {
    // Builds a stage that is still switched off, with its texture assigned, so the test decides
    // when and in which order the stages are enabled.
    auto background = [](const char* name) -> BackgroundGameplay& {
        engine::GameObject& object = engine::CreateGameObject(name);
        object.SetActive(false);
        engine::GameObject& texture = engine::CreateGameObject("Main", &object.GetTransform());
        auto& component = object.AddComponent<BackgroundGameplay>();
        component._backgroundMainTexture = &texture;
        return component;
    };
    BackgroundGameplay& first = background("Stage0");
    BackgroundGameplay& second = background("Stage1");
    first.GetGameObject().SetActive(true);
    second.GetGameObject().SetActive(true);
    EXPECT_TRUE(first._backgroundMainTexture.Get()->ActiveSelf());
    EXPECT_FALSE(second._backgroundMainTexture.Get()->ActiveSelf());

    // The first stage stays active all the while. After the reset the second one counts as the
    // first enabled and shows its texture, although another stage is already on.
    second.GetGameObject().SetActive(false);  // any disabling resets the count
    EXPECT_EQ(BackgroundGameplay::LastStageId(), 0);
    second.GetGameObject().SetActive(true);
    EXPECT_TRUE(second._backgroundMainTexture.Get()->ActiveSelf());
}

TEST_F(Scenery, AScrollingTextureFollowsTheGameTimeUntilSwitchedOff) {
    engine::GameObject& object = engine::CreateGameObject("Water");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& scroll = object.AddComponent<ScrollRender>();
    scroll.horizontalScrollSpeed = 0.5f;
    scroll.verticalScrollSpeed = -0.25f;
    harness.RunSeconds(1.0);
    // Kept as a copy for the comparison after the switch-off. One frame moves the offset by about
    // 0.008 across and 0.004 down, so the tolerances allow for roughly two frames.
    const engine::Vector2 offset = renderer.GetMaterial().MainTextureOffset();
    EXPECT_NEAR(offset.x, 0.5f, 0.02f);
    EXPECT_NEAR(offset.y, -0.25f, 0.01f);
    // The trigger stops the scrolling where it is: another second must leave the offset exactly
    // equal, not set it back to zero.
    scroll.DoActivateTrigger();
    harness.RunSeconds(1.0);
    EXPECT_EQ(renderer.GetMaterial().MainTextureOffset(), offset);
}

TEST_F(Scenery, CloudPicturesNeverDrawTheLastSpriteOrMaterial) {
    engine::GameObject& parent = engine::CreateGameObject("Clouds");
    parent.SetActive(false);
    std::vector<engine::SpriteRenderer*> pictures;
    // Eight pictures, because with two sprites a single one could get the first by chance even if
    // the last were in the draw.
    for (int i = 0; i < 8; ++i) pictures.push_back(&PictureOf(parent));
    // A child without a SpriteRenderer, which the spawner has to pass over.
    engine::CreateGameObject("NoPicture", &parent.GetTransform());
    auto& spawner = parent.AddComponent<GameSceneCloudSpawner>();
    // With two entries and the last one excluded, only index 0 can be drawn, so each picture must
    // get the first sprite and material A.
    spawner._cloudSpriteArray = {Tinted(0.2f), Tinted(0.8f)};
    spawner._shaderMaterial = {std::make_shared<engine::Material>("A"),
                               std::make_shared<engine::Material>("B")};
    spawner.sizeX = 1.0f;
    spawner.sizeY = 2.0f;
    parent.SetActive(true);
    for (engine::SpriteRenderer* picture : pictures) {
        EXPECT_EQ(picture->GetSprite(), spawner._cloudSpriteArray.front());
        EXPECT_EQ(picture->SharedMaterial()->Name(), "A");
        const float s = picture->GetTransform().LocalScale().x;
        EXPECT_TRUE(s >= 1.0f && s <= 2.0f) << s;
    }
}

// Dressing the view must not move the game's own sequence: a seeded level plays the same with or without it.
TEST_F(Scenery, CloudPicturesDrawFromTheirOwnStreamAndLeaveTheGamesSequenceAlone) {
    // A second source with the runtime's seed gives the same numbers as the game's source for as
    // long as nothing has been drawn from that one.
    engine::RandomSource untouched(engine::Runtime::Require().Options().seed);
    engine::GameObject& parent = engine::CreateGameObject("Clouds");
    parent.SetActive(false);
    engine::SpriteRenderer& picture = PictureOf(parent);
    auto& spawner = parent.AddComponent<GameSceneCloudSpawner>();
    spawner._cloudSpriteArray = {Tinted(0.2f), Tinted(0.5f), Tinted(0.8f)};
    spawner.sizeX = 1.0f;
    spawner.sizeY = 3.0f;
    std::vector<float> scales;
    for (int i = 0; i < 6; ++i) {
        // Each activation dresses the picture again, so six rounds give six scales from the
        // spawner's stream.
        parent.SetActive(true);
        scales.push_back(picture.GetTransform().LocalScale().x);
        parent.SetActive(false);
    }
    // The count is 6 only when all the scales equal the first one.
    EXPECT_NE(std::count(scales.begin(), scales.end(), scales.front()), 6) << "each showing draws anew";
    // A single draw taken by the spawner from the shared source would shift its sequence against
    // the untouched one and show up here.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Random().Range(0, 1000), untouched.Range(0, 1000));
}
