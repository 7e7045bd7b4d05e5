/*
 * Covers Bezier points as scene components, the spline that strings them together, and the walkers
 * that carry an object along it. Points and splines live on game objects, so a harness has to
 * exist before anything is created, UnevenLine included. Walkers advance as the harness runs
 * frames, by time or by distance, and report arrival through a callback. Much of the checking uses
 * a spline whose handles are deliberately lopsided, to separate progress in t from distance
 * travelled.
 */
#include "engine/path/BezierSpline.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include "engine/path/BezierWalkerWithSpeed.h"
#include "engine/path/BezierWalkerWithTime.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

using motiontest::ExpectNear;

using engine::BezierHandleMode;
using engine::BezierPoint;
using engine::BezierSpline;
using engine::Vector3;

// A straight spline from (0,0) to (10,0) whose handles crowd the far end, so t runs unevenly along it.
BezierSpline& UnevenLine() {
    // The controls end up at x = 9 and x = 10 - 0.5 = 9.5. At t = 0.5 the curve is already at 3/8
    // * 9 + 3/8 * 9.5 + 1/8 * 10, about 8.19, instead of 5.
    auto& spline = engine::CreateGameObject("Path").AddComponent<BezierSpline>();
    BezierPoint& a = spline.AddPoint({0, 0, 0});
    BezierPoint& b = spline.AddPoint({10, 0, 0});
    // Free mode comes first because points start out mirrored, where setting one handle would also
    // move its partner.
    a.SetHandleMode(BezierHandleMode::Free);
    b.SetHandleMode(BezierHandleMode::Free);
    a.SetFollowingControlPointLocalPosition({9, 0, 0});
    b.SetPrecedingControlPointLocalPosition({-0.5f, 0, 0});
    return spline;
}

TEST(BezierPoint, HandleModesKeepTheirConstraintWhenOneHandleMoves) {
    support::HeadlessHarness harness;
    BezierPoint& p = engine::CreateGameObject("P").AddComponent<BezierPoint>();
    p.SetFollowingControlPointLocalPosition({2, 1, 0});
    ExpectNear(p.PrecedingControlPointLocalPosition(), {-2, -1, 0});  // mirrored by default

    p.SetHandleMode(BezierHandleMode::Aligned);
    p.SetPrecedingControlPointLocalPosition({0, 3, 0});
    // Aligned turns the following handle opposite to the moved one but keeps its length, which is
    // still that of (2, 1): the square root of 5.
    Vector3 following = p.FollowingControlPointLocalPosition();
    ExpectNear(following.Normalized(), {0, -1, 0});
    EXPECT_NEAR(following.Magnitude(), std::sqrt(5.0f), 1e-4f);

    p.SetHandleMode(BezierHandleMode::Free);
    p.SetFollowingControlPointLocalPosition({1, 1, 0});
    ExpectNear(p.PrecedingControlPointLocalPosition(), {0, 3, 0});

    // Switching to mirrored snaps the following handle to the preceding one.
    p.SetHandleMode(BezierHandleMode::Mirrored);
    ExpectNear(p.FollowingControlPointLocalPosition(), {0, -3, 0});
}

TEST(BezierPoint, HandlesLiveInThePointsSpace) {
    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("P");
    object.GetTransform().SetPosition({5, 5, 0});
    object.GetTransform().SetLocalEulerAngles({0, 0, 90});
    object.GetTransform().SetLocalScale({2, 2, 1});
    BezierPoint& p = object.AddComponent<BezierPoint>();
    // The default following handle is one unit along local x. Scaled by 2 and turned by 90 degrees
    // it becomes (0, 2), which lands at (5, 7).
    ExpectNear(p.FollowingControlPointPosition(), {5, 7, 0});
    // World (3, 5) is (-2, 0) from the point. Undoing the rotation gives (0, 2) and undoing the
    // scale (0, 1); the mirrored partner at local (0, -1) then comes out at (7, 5).
    p.SetPrecedingControlPointPosition({3, 5, 0});
    ExpectNear(p.PrecedingControlPointLocalPosition(), {0, 1, 0});
    ExpectNear(p.FollowingControlPointPosition(), {7, 5, 0});
}

TEST(BezierSpline, EvaluatesSegmentsInChildOrderAndLoopsBackToItsStart) {
    support::HeadlessHarness harness;
    auto& spline = engine::CreateGameObject("Path").AddComponent<BezierSpline>();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{4, 4, 0}}) {
        BezierPoint& point = spline.AddPoint(p);
        // Points are mirrored by default, so zeroing this handle zeroes the other as well.
        point.SetFollowingControlPointLocalPosition({0, 0, 0});  // straight segments
    }
    ASSERT_EQ(spline.SegmentCount(), 2);
    // The range 0 to 1 is shared equally among segments regardless of length. With two of them,
    // 0.25 is the middle of the first and 0.75 the middle of the second.
    ExpectNear(spline.GetPoint(0.25f), {2, 0, 0});
    ExpectNear(spline.GetPoint(0.75f), {4, 2, 0});
    ExpectNear(spline.GetPoint(1.0f), {4, 4, 0});
    EXPECT_NEAR(spline.Length(), 8.0f, 1e-3f);
    spline.SetLoop(true);
    EXPECT_EQ(spline.SegmentCount(), 3);
    ExpectNear(spline.GetPoint(1.0f), {0, 0, 0});
    // The loop adds the diagonal from (4, 4) back to (0, 0), whose length is the square root of
    // 32.
    EXPECT_NEAR(spline.Length(), 8.0f + std::sqrt(32.0f), 1e-3f);
}

TEST(BezierWalkerWithTime, ProgressReachesExactlyOneAtItsTravelTime) {
    support::HeadlessHarness harness;  // 1/60 s frames
    BezierSpline& spline = UnevenLine();
    engine::GameObject& coin = engine::CreateGameObject("Coin");
    auto& walker = coin.AddComponent<engine::BezierWalkerWithTime>(0.7f);
    walker.SetSpline(&spline);
    int completed = 0;
    walker.SetOnPathCompleted([&] { ++completed; });
    // Half of the 0.7 s travel time is 21 frames of 1/60 s.
    harness.RunSeconds(0.35);
    EXPECT_NEAR(walker.NormalizedT(), 0.5f, 1e-3f);
    EXPECT_LT(walker.NormalizedT(), 1.0f);
    harness.RunSeconds(0.35);
    // Compared exactly: rounding summed over 42 frames must not leave the walker just short of the
    // end.
    EXPECT_EQ(walker.NormalizedT(), 1.0f);
    EXPECT_EQ(coin.GetTransform().Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(completed, 1);
    harness.RunSeconds(0.5);
    EXPECT_EQ(walker.NormalizedT(), 1.0f);
    // Staying at the end for further frames must not report completion again.
    EXPECT_EQ(completed, 1);
}

TEST(BezierWalkerWithSpeed, CoversDistanceAtItsSpeedWhateverTheHandles) {
    support::HeadlessHarness harness;
    BezierSpline& spline = UnevenLine();
    engine::GameObject& ship = engine::CreateGameObject("Ship");
    auto& walker = ship.AddComponent<engine::BezierWalkerWithSpeed>(4.0f);
    walker.SetSpline(&spline);
    walker.SetLookAt(engine::LookAtMode::Forward);
    harness.RunSeconds(1.0);
    // One second at 4 units per second has to give x = 4. Advancing t at a constant rate would
    // miss this because of the crowded handles.
    EXPECT_NEAR(ship.GetTransform().Position().x, 4.0f, 0.05f);
    // Three seconds would cover 12 units, more than the 10 available, so the walker has to stop at
    // the end.
    harness.RunSeconds(2.0);
    EXPECT_EQ(walker.NormalizedT(), 1.0f);
    EXPECT_NEAR(ship.GetTransform().Position().x, 10.0f, 1e-4f);
}

TEST(BezierWalkerWithTime, LoopsAndPingPongsAtTheEnds) {
    support::HeadlessHarness harness;
    BezierSpline& spline = UnevenLine();
    auto& looping = engine::CreateGameObject("A").AddComponent<engine::BezierWalkerWithTime>(1.0f);
    auto& bouncing = engine::CreateGameObject("B").AddComponent<engine::BezierWalkerWithTime>(1.0f);
    looping.SetSpline(&spline);
    bouncing.SetSpline(&spline);
    looping.SetTravelMode(engine::TravelMode::Loop);
    bouncing.SetTravelMode(engine::TravelMode::PingPong);
    int ends = 0;
    bouncing.SetOnPathCompleted([&] { ++ends; });
    harness.RunSeconds(1.25);
    // Past the end by a quarter, the looping walker restarts and stands at 0.25, while the
    // bouncing one has turned round and stands at 1 - 0.25 = 0.75.
    EXPECT_NEAR(looping.NormalizedT(), 0.25f, 1e-3f);
    EXPECT_NEAR(bouncing.NormalizedT(), 0.75f, 1e-3f);
    EXPECT_FALSE(bouncing.MovingForward());
    harness.RunSeconds(1.0);
    EXPECT_TRUE(bouncing.MovingForward());
    // By 2.25 s the bouncing walker has turned at the far end and again at the start; both turns
    // count as completions.
    EXPECT_EQ(ends, 2);
}

TEST(BezierWalker, StandsStillWithoutASplineOrAfterItsSplineIsDestroyed) {
    support::HeadlessHarness harness;
    BezierSpline& spline = UnevenLine();
    engine::GameObject& coin = engine::CreateGameObject("Coin");
    auto& walker = coin.AddComponent<engine::BezierWalkerWithTime>(1.0f);
    harness.RunFrames(2);
    EXPECT_EQ(walker.NormalizedT(), 0.0f);
    walker.SetSpline(&spline);
    harness.RunFrames(6);
    engine::Destroy(spline.GetGameObject());
    harness.RunFrames(1);  // the spline is gone at the end of this frame
    Vector3 where = coin.GetTransform().Position();
    harness.RunFrames(6);
    EXPECT_EQ(coin.GetTransform().Position(), where);
    // The walker must notice that its spline is gone and return null, not a stale pointer.
    EXPECT_EQ(walker.Spline(), nullptr);
}

}  // namespace
