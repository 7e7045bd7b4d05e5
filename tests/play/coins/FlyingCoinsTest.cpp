/*
 * Checks flying symbols from launch to clean-up in a headless runtime: choosing a spawn place,
 * stretching a copied path to the target, arriving, and removing symbol and path. The fixture
 * builds a launcher with its containers; its tests launch, advance simulated time, then count the
 * containers' children to see what is still alive. Arrival positions go through a static list
 * filled by the walker, because the symbol may be gone when the test looks. Two tests do without
 * the fixture: one checks path stretching by numbers, the other flies a rocket along a route of
 * four control points.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/path/BezierPoint.h"
#include "engine/path/BezierSpline.h"
#include "engine/path/BezierWalkerWithTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/SpawnPlacesContainer.h"
#include "play/coins/AnimationWithSpawnPlacesAndSplines.h"
#include "play/coins/AnimationWithSpawnPlacesAndSplinesForCoins.h"
#include "play/coins/ExtremePointOfSpline.h"
#include "play/coins/IntermediatePointOfSpline.h"
#include "play/coins/Rout.h"
#include "play/coins/RoutBezierFollow.h"
#include "play/coins/Spline.h"
#include "play/coins/SymbolBezierWalker.h"
#include "play/coins/SymbolBezierWalkerCoin.h"
#include "ui/hud/CoinIcon.h"
#include "ui/hud/PanelTopUIManager.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;

// A symbol that notes where it was when it arrived.
class NotingWalker : public SymbolBezierWalker {
public:
    // The position is noted before the base class runs, since that call may destroy the symbol.
    void DestroySymbolAnimation() override {
        arrivals.push_back(GetTransform().Position());
        SymbolBezierWalker::DestroySymbolAnimation();
    }
    // Static because the walkers that fill it are copies made at launch, which the test holds no
    // pointer to; the fixture has to empty it between tests.
    static inline std::vector<Vector3> arrivals;
};

// The point is created in the spline's own scene, not in the current one, so the same helper
// serves paths in the template store and paths in the live scene. Creation order becomes child
// order, which the stretch test relies on.
engine::GameObject& Point(engine::Transform& spline, const char* name, Vector3 at) {
    engine::GameObject& point = spline.GetGameObject().GetScene()->CreateGameObject(name, &spline);
    point.AddComponent<engine::BezierPoint>().SetPosition(at);
    return point;
}

// A path from (0, 0) through (2, 1) to (4, 2) with free handles, in the scene given (the template store for
// a template).
Tidepop::Spline& PathTemplate(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateGameObject("Path");
    auto& spline = object.AddComponent<engine::BezierSpline>();
    auto& path = object.AddComponent<Tidepop::Spline>();
    path._bezierSpline = &spline;
    path._intermediatePoints = &object;
    path._autoTranformSpline = true;
    engine::Transform& t = object.GetTransform();
    path._startPoint = &Point(t, "Start", {0, 0, 0}).AddComponent<ExtremePointOfSpline>();
    engine::GameObject& inner = Point(t, "Inner", {2, 1, 0});
    inner.AddComponent<IntermediatePointOfSpline>();
    auto& handles = *inner.GetComponent<engine::BezierPoint>();
    // The two handles are not mirror images: the opposite of (-1, 0.5) would be (1, -0.5), not (1,
    // 0.5). Free mode comes first so that setting one handle leaves the other alone.
    handles.SetHandleMode(engine::BezierHandleMode::Free);
    handles.SetPrecedingControlPointLocalPosition({-1.0f, 0.5f, 0.0f});
    handles.SetFollowingControlPointLocalPosition({1.0f, 0.5f, 0.0f});
    path._endPoint = &Point(t, "End", {4, 2, 0}).AddComponent<ExtremePointOfSpline>();
    // Comes last, when both ends, the inner point and its handles are in place.
    path.CheckAutoTransformSpline();
    return path;
}

// Symbols fly from two spawn places at (−5, 0) and (5, 0) to (0, 10) along copies of one path template, in
// half a second each; the templates stand in the template store.
class FlyingCoins : public ::testing::Test {
protected:
    // Builds one launcher with everything but a path template, which tests add themselves through
    // AddTemplate, so that one of them can go without.
    FlyingCoins() {
        // The list is static and would otherwise still hold the arrivals of the test before.
        NotingWalker::arrivals.clear();
        engine::GameObject& places = engine::CreateGameObject("Spawn places");
        auto& container = places.AddComponent<SpawnPlacesContainer>();
        for (float x : {-5.0f, 5.0f}) {
            engine::GameObject& place = engine::CreateGameObject("Place", &places.GetTransform());
            place.GetTransform().SetPosition({x, 0.0f, 0.0f});
            container._places.emplace_back(&place.GetTransform());
        }
        symbol.AddComponent<engine::BezierWalkerWithTime>(0.5f);
        auto& walker = symbol.AddComponent<NotingWalker>();
        walker._bezierWalkerWithTime = symbol.GetComponent<engine::BezierWalkerWithTime>();
        engine::GameObject& launcher = engine::CreateGameObject("Coins");
        flights = &launcher.AddComponent<AnimationWithSpawnPlacesAndSplines>();
        flights->_symbolPrefab = &symbol;
        flights->_spawnPlacesContainer = &container;
        flights->_symbolsContainer = &engine::CreateGameObject("Symbols");
        flights->_splinesContainer = &engine::CreateGameObject("Paths");
        flights->SetEndPointPosition({0.0f, 10.0f, 0.0f});
        // One frame passes with the scene complete before a test launches anything.
        harness.RunFrames(1);
    }

    void AddTemplate() {
        flights->_splinesPrefabs.emplace_back(&PathTemplate(harness.Runtime().Templates()));
    }
    // Symbols and paths are parented to their containers, so a child count is the number alive.
    // Paths() works the same way.
    size_t Flying() const { return flights->_symbolsContainer.Get()->GetTransform().ChildCount(); }
    size_t Paths() const { return flights->_splinesContainer.Get()->GetTransform().ChildCount(); }

    // Member order matters: `symbol` is created through `harness` in its initializer, so the
    // harness has to be declared first.
    support::HeadlessHarness harness;
    engine::GameObject& symbol = harness.Runtime().Templates().CreateGameObject("Coin");
    AnimationWithSpawnPlacesAndSplines* flights = nullptr;
};

TEST_F(FlyingCoins, ACoinFliesFromItsSpawnPlaceToTheTargetAndGoesWithItsPath) {
    AddTemplate();
    flights->InitAnimation(1);
    harness.RunFrames(1);
    ASSERT_EQ(Flying(), 1u);
    ASSERT_EQ(Paths(), 1u);
    engine::Transform& coin = flights->_symbolsContainer.Get()->GetTransform().GetChild(0);
    // Either place may be chosen, so the test accepts both x values instead of expecting one.
    const Vector3 start = flights->StartPosition();
    EXPECT_TRUE(start.x == -5.0f || start.x == 5.0f);
    // About 0.22 s of the 0.5 s flight have passed. The wide bounds, 0.5 to 9.5 of a height of 10,
    // only ask that the coin is clearly between its ends.
    harness.RunSeconds(0.2);
    EXPECT_GT(coin.Position().y, 0.5f);
    EXPECT_LT(coin.Position().y, 9.5f);
    // This passes the 0.5 s mark, so `coin` must not be used from here on; the arrival is read
    // from the noted positions.
    harness.RunSeconds(0.4);
    ASSERT_EQ(NotingWalker::arrivals.size(), 1u);
    EXPECT_NEAR(NotingWalker::arrivals[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(NotingWalker::arrivals[0].y, 10.0f, 1e-4f);
    harness.RunFrames(1);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(Paths(), 0u);
}

TEST_F(FlyingCoins, SymbolIWaitsTheSumOfIGapsTimesIAndSpawnPlacesAreReusedOnceAllAreUsed) {
    AddTemplate();
    // Equal limits take the chance out of the gaps, which makes the launch times exact.
    flights->_delayBetweenSymbolsMinLimit = 100;
    flights->_delayBetweenSymbolsMaxLimit = 100;  // every gap 0.1 s
    // Set on the template before the launch, so the copies inherit it. At 10 s a flight, none
    // arrives within the 0.95 s watched, and the number flying equals the number made.
    symbol.GetComponent<engine::BezierWalkerWithTime>()->SetTravelTime(10.0f);
    flights->InitAnimation(4);
    // Symbol 0 at 0 s, 1 at 1 × 0.1, 2 at 2 × 0.2, 3 at 3 × 0.3.
    struct Moment {
        double until;
        size_t made;
    };
    std::vector<float> starts;
    // The samples lie 0.05 s to either side of the launches at 0.1, 0.4 and 0.9 s: at 0.35 s there
    // are still two symbols, at 0.45 s there are three.
    const Moment moments[] = {{0.05, 1}, {0.15, 2}, {0.35, 2}, {0.45, 3}, {0.85, 3}, {0.95, 4}};
    double now = 0.0;
    for (const Moment& m : moments) {
        harness.RunSeconds(m.until - now);
        now = m.until;
        EXPECT_EQ(Flying(), m.made) << "at " << m.until << " s";
        // StartPosition() belongs to the latest launch. At most one symbol appears between two
        // samples, so noting it whenever the count has grown gives one entry per symbol.
        if (starts.size() < Flying()) starts.push_back(flights->StartPosition().x);
    }
    ASSERT_EQ(starts.size(), 4u);
    // With two places, symbols 0 and 1 use up one round, and 2 and 3 the next. Nothing is asked of
    // 1 and 2, which fall in different rounds.
    EXPECT_NE(starts[0], starts[1]) << "both places are used before one comes again";
    EXPECT_NE(starts[2], starts[3]);
}

TEST_F(FlyingCoins, WithoutATemplateTheSymbolStaysAtItsSpawnPlaceAndAnErrorIsLogged) {
    // Must exist before the launch, or the error would be missed.
    support::LogCapture log;
    flights->InitAnimation(1);
    harness.RunSeconds(1.0);
    ASSERT_EQ(Flying(), 1u);
    EXPECT_EQ(flights->_symbolsContainer.Get()->GetTransform().GetChild(0).Position(),
              flights->StartPosition());
    EXPECT_TRUE(log.Contains("has no path template"));
}

TEST_F(FlyingCoins, ASymbolThatStaysAtTheEndKeepsItsPath) {
    AddTemplate();
    // Changed on the template, so the copy made by InitAnimation has it. The walker then never
    // reaches DestroySymbolAnimation, which is why the arrival list stays empty although the
    // symbol is at the target.
    symbol.GetComponent<NotingWalker>()->_destroyAtTheEnd = false;
    flights->InitAnimation(1);
    harness.RunSeconds(1.0);
    EXPECT_TRUE(NotingWalker::arrivals.empty());
    ASSERT_EQ(Flying(), 1u);
    EXPECT_EQ(Paths(), 1u);
    const Vector3 at = flights->_symbolsContainer.Get()->GetTransform().GetChild(0).Position();
    EXPECT_NEAR(at.y, 10.0f, 1e-4f);
}

// The template spans 4 by 2 with its inner point half way on both axes. From (10, 10) to (2, 6)
// the span is -8 by -4, a factor of -2 on each axis: the inner point lands at 10 - 4 = 6 and 10 -
// 2 = 8, and the handle (-1, 0.5) becomes (2, -1). Without height the y factor is 0, so the
// handles go flat.
TEST(PathStretch, TheInnerPointsAndHandlesKeepTheTemplatesProportionsBetweenTheNewEnds) {
    support::HeadlessHarness harness;
    struct Case {
        const char* what;
        Vector3 start, end;
        Vector3 inner, preceding, following;
    };
    // The template runs (0, 0) → (2, 1) → (4, 2); its inner handles are (−1, 0.5) and (1, 0.5).
    const Case cases[] = {
        {"reversed and doubled", {10, 10, 0}, {2, 6, 0}, {6, 8, 0}, {2, -1, 0}, {-2, -1, 0}},
        {"the same", {0, 0, 0}, {4, 2, 0}, {2, 1, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}},
        {"no height", {0, 3, 0}, {8, 3, 0}, {4, 3, 0}, {-2, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stretches a fresh path, so no result depends on the case before. It is built
        // in the live scene, not in the template store.
        Tidepop::Spline& path = PathTemplate(*engine::CreateGameObject("Holder").GetScene());
        path.UpdatePosition(c.start, c.end);
        engine::Transform& t = path.GetGameObject().GetTransform();
        // Children come in creation order: 0 is the start, 1 the inner point, 2 the end.
        EXPECT_EQ(t.GetChild(0).Position(), c.start);
        EXPECT_EQ(t.GetChild(2).Position(), c.end);
        EXPECT_EQ(t.GetChild(1).Position(), c.inner);
        const auto& handles = *t.GetChild(1).GetGameObject().GetComponent<engine::BezierPoint>();
        EXPECT_EQ(handles.PrecedingControlPointLocalPosition(), c.preceding);
        EXPECT_EQ(handles.FollowingControlPointLocalPosition(), c.following);
    }
    EXPECT_EQ(Tidepop::Spline::GetPercentDistanceTransformation(0.0f, 5.0f), 0.0f);
}

TEST(RocketRoute, ARocketFliesTheRouteSetsOffTheBurstNearItsEndAndIsGoneAfterwards) {
    support::HeadlessHarness harness;
    engine::GameObject& route = engine::CreateGameObject("Route");
    auto& rout = route.AddComponent<Rout>();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{0, 3, 0}, Vector3{3, 6, 0}, Vector3{6, 6, 0}}) {
        engine::Transform& point = engine::CreateGameObject("P", &route.GetTransform()).GetTransform();
        point.SetPosition(p);
        rout.controlPoints.emplace_back(&point);
    }
    engine::GameObject& rocketObject = engine::CreateGameObject("Rocket");
    // The reference follows the object's life and gives null once it is destroyed, whereas
    // `rocketObject` may not be touched after that.
    engine::Ref<engine::GameObject> rocket(&rocketObject);
    auto& follow = rocketObject.AddComponent<RoutBezierFollow>();
    follow.LaunchRocket(nullptr, &rout, 1.0f, 0.0f);
    EXPECT_TRUE(follow.InUse());
    harness.RunSeconds(0.5);
    EXPECT_TRUE(follow.InUse());
    // Compared with the route at the follower's own T, so the check holds whatever pace the rocket
    // keeps.
    EXPECT_NEAR(rocketObject.GetTransform().Position().x, rout.GetBezierPoint(follow.T()).x, 1e-4f);
    // 1.1 s after the launch the flight is over, but the object still exists; it is gone by 2.7 s.
    harness.RunSeconds(0.6);
    EXPECT_FALSE(follow.InUse());
    EXPECT_TRUE(follow.ReadyToExplode());
    harness.RunSeconds(1.6);
    EXPECT_EQ(rocket.Get(), nullptr);
}

TEST_F(FlyingCoins, ACoinFliesToTheTopPanelsIconWhichReactsWhenItArrives) {
    AddTemplate();
    engine::GameObject& coinTemplate = harness.Runtime().Templates().CreateGameObject("Flying Coin");
    auto& coinWalker = coinTemplate.AddComponent<SymbolBezierWalkerCoin>();
    coinWalker._bezierWalkerWithTime = &coinTemplate.AddComponent<engine::BezierWalkerWithTime>(0.5f);
    // Replaces the fixture's symbol with one whose walker is the coin kind, the one that brings
    // the icon into play.
    flights->_symbolPrefab = &coinTemplate;

    engine::GameObject& top = engine::CreateGameObject("Top");
    engine::GameObject& iconObject = engine::CreateGameObject("Coin Icon", &top.GetTransform());
    iconObject.GetTransform().SetPosition({3.0f, 20.0f, 0.0f});
    auto& icon = iconObject.AddComponent<CoinIcon>();
    engine::GameObject& image = engine::CreateGameObject("Image", &iconObject.GetTransform());
    auto clip = std::make_shared<engine::AnimationClip>("Buy");
    // Long enough to be caught playing: the coin arrives about 0.5 s after its launch and the
    // check comes at 1.2 s, some 0.7 s into the clip.
    clip->SetLength(2.0f);
    auto& reaction = image.AddComponent<engine::Animation>();
    reaction.SetClip(clip);
    icon._iconImage = &image;
    icon._particles = &harness.Runtime().Templates().CreateGameObject("Burst");
    engine::GameObject& bursts = engine::CreateGameObject("Bursts");
    icon._particlesContainer = &bursts;
    top.AddComponent<PanelTopUIManager>(&icon, nullptr);

    auto& coins = flights->GetGameObject().AddComponent<AnimationWithSpawnPlacesAndSplinesForCoins>(0);
    coins.LaunchAnimation();  // no coins by default, but the target moves to the icon
    // The fixture had set the target to (0, 10), so this value can only come from the icon.
    EXPECT_EQ(flights->EndPosition(), (engine::Vector3{3.0f, 20.0f, 0.0f}));
    harness.RunSeconds(0.2);
    EXPECT_EQ(Flying(), 0u);
    coins.LaunchAnimationWithOnlyAmountSymbols();
    harness.RunSeconds(0.2);
    EXPECT_EQ(Flying(), 1u);
    // The coin is still under way at 0.2 s; the reaction has to wait for the arrival, not the
    // launch.
    EXPECT_FALSE(reaction.IsPlaying());
    harness.RunSeconds(1.0);
    EXPECT_EQ(Flying(), 0u) << "the coin and its path go on arrival";
    EXPECT_TRUE(reaction.IsPlaying()) << "the icon reacts to the arrival";
    // One coin arrived, so one burst was put in the icon's container.
    EXPECT_EQ(bursts.GetTransform().ChildCount(), 1u);
}

}  // namespace
