/*
 * Checks a component that moves its object along a spline in a given time, in fixed steps and at a
 * pace shaped by a speed curve, and then calls back. The fixture's flyer starts inactive, so a
 * test can set curves, objects and parent before Wake(). After that it launches a route, runs
 * frames and compares positions, the number of arrivals and the moving flag. The tests also cover
 * stopping, replacing or chaining flights, refused launches, the visualised route, and a mover
 * that launches by itself.
 */
#include "play/path/QelBezierFollower.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/path/PathCreator.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "play/path/Mover.h"
#include "play/path/QelSplineTransmitter.h"
#include "play/path/SplineRouteLine.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;
using Qel::QelBezierFollower;

// Inserts the points in order at rising indices. A single point is accepted here, which one test
// needs for a route the follower must refuse.
engine::Spline Route(std::initializer_list<Vector3> points) {
    engine::Spline spline;
    int i = 0;
    for (Vector3 p : points) spline.InsertPointAt(i++, p);
    return spline;
}

// A flyer at the origin carrying a path, its transmitter and the follower; frames of 1/60 s, so each 0.03 s
// step takes two frames.
class Follower : public ::testing::Test {
protected:
    Follower() {
        // Inactive before the components are added, so they do not wake until the test calls
        // Wake().
        object.SetActive(false);
        object.AddComponent<engine::PathCreator>();
        object.AddComponent<Qel::QelSplineTransmitter>();
        follower = &object.AddComponent<QelBezierFollower>();
    }

    void Wake() { object.SetActive(true); }
    Vector3 Position() const { return object.GetTransform().Position(); }

    // Runs frames until the flight arrives (or `maxFrames` pass), noting each new placement of the object.
    std::vector<Vector3> Fly(int maxFrames = 120) {
        std::vector<Vector3> placements;
        Vector3 last = Position();
        // Stops at the first arrival, so `arrivals` has to be 0 when it is called; otherwise no
        // frame runs.
        for (int frame = 0; frame < maxFrames && arrivals == 0; ++frame) {
            harness.RunFrames(1);
            // Frames that leave the object in place add nothing, so the list has one entry per
            // step that moved it, not one per frame.
            if (Position() != last) placements.push_back(last = Position());
        }
        return placements;
    }

    QelBezierFollower::Callback CountArrival() {
        return [this] { ++arrivals; };
    }

    // Declared before `object`, whose initializer already needs a running scene to create the
    // flyer in.
    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("Flyer");
    QelBezierFollower* follower = nullptr;
    int arrivals = 0;
};

TEST_F(Follower, TakesTenStepsForATenthOfTheFlightEachAndArrivesExactlyOnTheEnd) {
    Wake();
    // The step's share of 0.03 / 0.3, summed in floats, reaches 1 on the tenth step.
    int steps = 0;
    for (float share = 0.0f; share < 1.0f; share += 0.03f / 0.3f) ++steps;
    // Guards the counts below: if float rounding left the sum just under 1, there would be an
    // eleventh step.
    ASSERT_EQ(steps, 10);

    follower->LaunchTimeSingle(Route({{0, 0, 0}, {3, 0, 0}}), 0.3f, CountArrival());
    EXPECT_TRUE(follower->IsMoving());
    std::vector<Vector3> placements = Fly();

    ASSERT_EQ(placements.size(), 10u);
    // Nine placements along the path at the elapsed shares (a flat speed curve), then the end.
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The first step lands at 0.3, the ninth at 2.7. The end is compared exactly further down,
        // because arriving must not leave a rounding error.
        EXPECT_NEAR(placements[i].x, 0.3f * static_cast<float>(i + 1), 0.01f);
        EXPECT_EQ(placements[i].y, 0.0f);
    }
    EXPECT_EQ(placements.back(), (Vector3{3, 0, 0}));
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(follower->IsMoving());  // arriving does not end the flight's flag
    // More time passes to show that the call back comes once and the object stays put.
    harness.RunSeconds(0.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Position(), (Vector3{3, 0, 0}));
}

TEST_F(Follower, ASpeedCurveAtZeroForItsFirstHalfHoldsTheObjectAtTheStartUntilThen) {
    // The curve gives speed, not place: the share of the way is the area under the curve so far
    // divided by its whole area. At 0.8 of the time that is 0.3 / 0.5 = 0.6, which on a route of 3
    // units gives x = 1.8.
    follower->SetSpeedCurve(engine::AnimationCurve::Steps({{0.0f, 0.0f}, {0.5f, 1.0f}}));
    Wake();
    follower->LaunchTimeSingle(Route({{0, 0, 0}, {3, 0, 0}}), 0.3f, CountArrival());
    harness.RunFrames(8);  // four steps: 0.1 to 0.4 of the time
    EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
    harness.RunFrames(8);  // four more: at 0.8 of the time, 0.6 of the way
    EXPECT_NEAR(Position().x, 1.8f, 0.05f);
    Fly();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Position(), (Vector3{3, 0, 0}));
}

TEST_F(Follower, StopEndsTheFlightWhereItIsWithoutTheCallBack) {
    Wake();
    follower->LaunchTimeSingle(Route({{0, 0, 0}, {3, 0, 0}}), 0.3f, CountArrival());
    // Three steps of ten, so the object is well under way but far from the end.
    harness.RunFrames(6);
    Vector3 stoppedAt = Position();
    EXPECT_GT(stoppedAt.x, 0.0f);
    follower->Stop();
    EXPECT_FALSE(follower->IsMoving());
    // Longer than the rest of the flight would have taken, so a flight that was still running
    // would show.
    harness.RunSeconds(0.5);
    EXPECT_EQ(Position(), stoppedAt);
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Follower, AnArrivalCanStartTheNextFlight) {
    Wake();
    QelBezierFollower* f = follower;
    int* count = &arrivals;
    follower->LaunchTimeSingle(Route({{0, 0, 0}, {1, 0, 0}}), 0.06f, [f, count] {
        ++*count;
        // The next launch happens inside the call back of the first, so the follower must be done
        // with the old flight before it calls, or it would wipe out the new one.
        f->LaunchTimeSingle(Route({{1, 0, 0}, {1, 2, 0}}), 0.06f, [count] { ++*count; });
    });
    harness.RunSeconds(0.5);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(Position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(follower->CurrentSpline()->GetPosition(1), (Vector3{1, 2, 0}));
}

TEST_F(Follower, ANewFlightReplacesTheRunningOneAndTakesItsWholeTime) {
    Wake();
    int firstArrivals = 0;
    follower->LaunchTimeSingle(Route({{0, 0, 0}, {3, 0, 0}}), 1.0f, [&firstArrivals] { ++firstArrivals; });
    // The first flight is nearly a third through when it is replaced. The second must take its
    // full second from here, not the 0.7 s left of the first.
    harness.RunSeconds(0.3);
    const double launched = harness.Runtime().GameTime();
    double arrivedAt = -1.0;
    engine::Runtime& runtime = harness.Runtime();
    follower->LaunchTimeSingle(Route({{0, 0, 0}, {0, 3, 0}}), 1.0f, [&] {
        ++arrivals;
        arrivedAt = runtime.GameTime();
    });
    // Allows three seconds, well above the flight's one; it returns as soon as the second flight
    // arrives.
    Fly(180);
    harness.RunSeconds(1.0);
    EXPECT_EQ(firstArrivals, 0) << "the replaced flight never finishes";
    EXPECT_EQ(arrivals, 1);
    // The small tolerance absorbs rounding in the summed game time.
    EXPECT_GE(arrivedAt - launched, 1.0 - 1e-6);
    EXPECT_EQ(Position(), (Vector3{0, 3, 0}));
}

TEST_F(Follower, UnderAMovedParentTheFinishLandsInTheFrameOfTheSteps) {
    engine::GameObject& rig = engine::CreateGameObject("Rig");
    rig.GetTransform().SetPosition({0, -40, 0});
    // With false the local position is kept, so the flyer moves down with the rig.
    object.GetTransform().SetParent(&rig.GetTransform(), false);
    Wake();
    std::vector<Vector3> locals;
    QelBezierFollower* f = follower;
    engine::Transform* transform = &object.GetTransform();
    // Three flights in a row, each launched from the last one's end, as clouds fly.
    std::function<void()> next = [&] {
        // Notes the local position on each arrival and launches again until three are noted. The
        // function refers to itself and to `locals`, so both must stay in scope while the harness
        // runs.
        locals.push_back(transform->LocalPosition());
        if (locals.size() < 3) f->LaunchTimeSingle(Route({{0, 5, 0}, {3, 5, 0}}), 0.3f, next);
    };
    follower->LaunchTimeSingle(Route({{0, 5, 0}, {3, 5, 0}}), 0.3f, next);
    harness.RunSeconds(1.5);
    ASSERT_EQ(locals.size(), 3u);
    // Were the end written as a world position, the local y under the rig at -40 would be 45
    // instead of 5.
    for (const Vector3& local : locals) EXPECT_EQ(local, (Vector3{3, 5, 0}));
    // The same place seen from the world: 5 - 40 = -35.
    EXPECT_EQ(Position(), (Vector3{3, -35, 0}));
}

TEST_F(Follower, ScalesAndTurnsItsObjectsDuringAFlightAndGivesTheScalesBackWhenDisabled) {
    engine::GameObject& badge = engine::CreateGameObject("Badge", &object.GetTransform());
    badge.GetTransform().SetLocalScale({2, 2, 1});
    engine::GameObject& arrow = engine::CreateGameObject("Arrow", &object.GetTransform());
    follower->SetObjectsToScale({&badge});
    follower->SetObjectsToRotate({&arrow});
    // The curve is a factor on the object's own scale. Half way it is 2, so (2, 2, 1) becomes (4,
    // 4, 2).
    follower->SetScaleCurve(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    Wake();

    follower->LaunchTimeSingle(Route({{0, 0, 0}, {0, 4, 0}}), 0.3f, CountArrival());
    EXPECT_EQ(badge.GetTransform().LocalScale(), (Vector3{2, 2, 1}));  // the curve's value at 0
    harness.RunFrames(10);                                             // half way
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 4.0f, 0.05f);
    EXPECT_NEAR(badge.GetTransform().LocalScale().z, 2.0f, 0.05f);
    EXPECT_NEAR(arrow.GetTransform().LocalRotation().AngleAroundZ(), 90.0f, 0.5f);  // facing up the path
    Fly();
    ASSERT_EQ(arrivals, 1);

    object.SetActive(false);
    // The factor had reached 3 by the end; disabling must restore the scale from before the
    // flight, not the last one set.
    EXPECT_EQ(badge.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(Follower, WithoutAPathComponentItLogsAndCannotFly) {
    support::LogCapture log;
    engine::GameObject& lone = engine::CreateGameObject("Lone");
    // This object is active, so the component wakes as it is added and the messages appear at
    // once. The log capture has to exist before that.
    auto& bare = lone.AddComponent<QelBezierFollower>();
    EXPECT_TRUE(log.Contains("\t PathCreator component missing "));
    EXPECT_TRUE(log.Contains("\t QelSplineTransmitter component missing "));

    bool called = false;
    bare.LaunchTimeSingle(Route({{0, 0, 0}, {3, 0, 0}}), 0.1f, [&called] { called = true; });
    harness.RunSeconds(0.3);
    EXPECT_FALSE(bare.IsMoving());
    EXPECT_FALSE(called);
    EXPECT_EQ(lone.GetTransform().Position(), (Vector3{0, 0, 0}));

    // A null spline, or one no path can hold, starts nothing either.
    Wake();
    follower->LaunchTimeSingle(nullptr, 0.3f, CountArrival());
    EXPECT_FALSE(follower->IsMoving());
    // The flyer does have its path component, so here the route itself is what gets refused.
    follower->LaunchTimeSingle(Route({{1, 1, 0}}), 0.3f, CountArrival());
    EXPECT_FALSE(follower->IsMoving());
    EXPECT_TRUE(log.Contains("at least two points"));
}

TEST_F(Follower, AFlightWithoutDurationArrivesAtTheFirstStep) {
    Wake();
    // Zero and a negative time are treated alike: one placement, directly on the end, with no
    // steps on the way.
    for (float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        arrivals = 0;
        follower->LaunchTimeSingle(Route({{0, 0, 0}, {2, 0, 0}}), time, CountArrival());
        std::vector<Vector3> placements = Fly(10);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(placements.size(), 1u);
        // Back to the start, so that the next round's arrival at (2, 0) is again a change Fly()
        // can see.
        object.GetTransform().SetPosition({});
    }
}

TEST_F(Follower, VisualisingShowsACopyOfTheRouteBesideTheObject) {
    Wake();
    engine::Spline route = Route({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}});
    follower->LaunchTimeSingle(route, 0.3f, {}, true);
    // The copy is found by name, a fixed prefix followed by the flyer's own name.
    engine::GameObject* shown = engine::FindGameObject("visualizedPathOf:_Flyer");
    ASSERT_NE(shown, nullptr);
    auto* line = shown->GetComponent<Qel::SplineRouteLine>();
    ASSERT_NE(line, nullptr);
    // Compared by value, point for point with the route launched.
    EXPECT_EQ(line->Spline(), route);
}

TEST_F(Follower, TheTestMoverFliesTheDrawnRouteFromWhereItStands) {
    // The drawn route: (-2, 0) to (2, 0), the path component's default.
    object.AddComponent<Mover>();
    // Set before waking, because the mover launches as it wakes and takes the object's position as
    // the first point; the drawn end at (2, 0) stays.
    object.GetTransform().SetPosition({1, 1, 0});
    support::LogCapture log;
    Wake();
    EXPECT_TRUE(log.Contains("\t spline is GOOD TO GO "));
    ASSERT_TRUE(follower->IsMoving());
    EXPECT_EQ(follower->CurrentSpline()->GetPosition(0), (Vector3{1, 1, 0}));
    // A hundred steps, each two frames of 1/60 s.
    harness.RunSeconds(100 * 2 / 60.0 + 0.1);
    EXPECT_EQ(Position(), (Vector3{2, 0, 0}));
}

}  // namespace
