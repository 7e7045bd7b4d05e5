/*
 * Conversion between a Spline and a BezierPath is checked in both directions here, first through
 * the static calls of QelSplineTransmitter and then through the component on an object with a
 * PathCreator. Curvy supplies splines whose points and tangents follow from the index, and
 * PathWithAnchors supplies the path that gets overwritten. The tests compare anchor counts, exact
 * control positions, a round trip and the refusal of a spline that is too short.
 */
#include "play/path/QelSplineTransmitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using engine::BezierPath;
using engine::Spline;
using engine::Vector3;
using Qel::QelSplineTransmitter;

// A spline through the points with tangents (-1, k) on the left and (1, k) on the right of point k.
Spline Curvy(int count, bool closed) {
    // Tangents are offsets from their point. Point 2 of a curvy spline lies at (6, 4, 0), so its
    // controls belong at (5, 6, 0) and (7, 6, 0).
    Spline spline;
    for (int k = 0; k < count; ++k) {
        auto fk = static_cast<float>(k);
        spline.InsertPointAt(k, {3.0f * fk, fk * fk, 0.0f});
        spline.SetLeftTangent(k, {-1.0f, fk, 0.0f});
        spline.SetRightTangent(k, {1.0f, fk, 0.0f});
        spline.SetTangentMode(k, engine::TangentMode::Continuous);
    }
    spline.SetOpenEnded(!closed);
    return spline;
}

// Every anchor has the height 5, which no point of Curvy has for the counts used here (0, 1, 4,
// 9), so an anchor left from the old path shows up in a comparison.
BezierPath PathWithAnchors(int count) {
    std::vector<Vector3> anchors;
    for (int k = 0; k < count; ++k) anchors.push_back({static_cast<float>(k), 5.0f, 0.0f});
    return BezierPath(anchors);
}

TEST(QelSplineTransmitter, GivesThePathAsManyAnchorsAsTheSplineHasPoints) {
    struct Case {
        int points;
        int anchors;
        bool closed;
    };
    // The path has to shrink (3 on 5), grow (4 on 2) and keep its size (2 on 2), and the closed
    // cases also turn an open path into a closed one.
    for (Case c :
         {Case{3, 5, false}, Case{4, 2, false}, Case{2, 2, false}, Case{3, 5, true}, Case{2, 4, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.points << " points on " << c.anchors << (c.closed ? " closed" : ""));
        BezierPath path = PathWithAnchors(c.anchors);
        Spline spline = Curvy(c.points, c.closed);
        QelSplineTransmitter::EqualizeBezierLength(spline, path);
        EXPECT_EQ(path.NumAnchorPoints(), c.points);
        EXPECT_EQ(path.IsClosed(), c.closed);
        // An anchor has two controls, but an open path lacks the outer one at each end: 3 points
        // give 7 entries open and 9 closed.
        EXPECT_EQ(path.NumPoints(), c.closed ? 3 * c.points : 3 * c.points - 2);
    }
}

TEST(QelSplineTransmitter, WritesAnchorsAndControlsFromThePointsAndTheirTangents) {
    BezierPath path = PathWithAnchors(2);
    Spline spline = Curvy(3, false);
    QelSplineTransmitter::BuildBezierPath(spline, path);
    ASSERT_EQ(path.NumPoints(), 7);
    std::vector<Vector3> expected = {{0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {3, 1, 0},
                                     {4, 2, 0}, {5, 6, 0}, {6, 4, 0}};
    EXPECT_EQ(path.Points(), expected);

    // The first point has no left control and the last no right one: read back, they have no tangent.
    Spline back = QelSplineTransmitter::BuildSpline(path);
    EXPECT_EQ(back.GetLeftTangent(0), (Vector3{}));
    EXPECT_EQ(back.GetRightTangent(2), (Vector3{}));
    EXPECT_EQ(back.GetRightTangent(0), (Vector3{1, 0, 0}));
    // The last point (6, 4, 0) has its control at (5, 6, 0), and the difference is (-1, 2, 0).
    EXPECT_EQ(back.GetLeftTangent(2), (Vector3{-1, 2, 0}));
    EXPECT_TRUE(back.IsOpenEnded());
}

TEST(QelSplineTransmitter, AClosedSplineComesBackFromItsPathUnchanged) {
    Spline spline = Curvy(4, true);
    BezierPath path = PathWithAnchors(6);
    QelSplineTransmitter::BuildBezierPath(spline, path);
    EXPECT_TRUE(path.IsClosed());
    // The control before anchor 0 is the path's last point.
    EXPECT_EQ(path.Points().back(), (Vector3{-1, 0, 0}));
    // Full equality is possible only for the closed spline: its path stores both controls of each
    // point, while an open path drops the two outer tangents.
    EXPECT_EQ(QelSplineTransmitter::BuildSpline(path), spline);
}

TEST(QelSplineTransmitter, RefusesARouteOfOnePointAndLeavesThePathAsItWas) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    engine::GameObject& object = engine::CreateGameObject("Route");
    auto& creator = object.AddComponent<engine::PathCreator>(PathWithAnchors(3));
    auto& transmitter = object.AddComponent<QelSplineTransmitter>();
    Spline single;
    single.InsertPointAt(0, {1, 1, 0});
    EXPECT_FALSE(transmitter.BuildPathFromSpline(single));
    EXPECT_EQ(creator.Bezier().NumAnchorPoints(), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // The same component takes a valid spline after the refusal, and the path goes from 3 anchors
    // to 2.
    EXPECT_TRUE(transmitter.BuildPathFromSpline(Curvy(2, false)));
    EXPECT_EQ(creator.Bezier().NumAnchorPoints(), 2);
    EXPECT_EQ(transmitter.GetCurrentSpline().GetPosition(1), (Vector3{3, 1, 0}));
}

}  // namespace
