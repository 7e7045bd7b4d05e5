/*
 * Checks that the sampled path handed out by a path component follows both its object's transform
 * and edits to the underlying Bezier path.
 */
#include "engine/path/PathCreator.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

using motiontest::ExpectNear;

using engine::Vector3;

TEST(PathCreator, SampledPathMovesWithItsObjectAndFollowsEdits) {
    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("Route");
    auto& creator = object.AddComponent<engine::PathCreator>(engine::BezierPath({{0, 0, 0}, {4, 0, 0}}));
    ExpectNear(creator.Path().GetPointAtTime(1.0f, engine::EndOfPathInstruction::Stop), {4, 0, 0});

    object.GetTransform().SetPosition({1, 2, 0});
    ExpectNear(creator.Path().GetPointAtTime(1.0f, engine::EndOfPathInstruction::Stop), {5, 2, 0});

    creator.Bezier().AddSegmentToEnd({4, 4, 0});
    const engine::VertexPath& path = creator.Path();
    // The new local end (4, 4) plus the object's position (1, 2) gives (5, 6).
    ExpectNear(path.GetPointAtTime(1.0f, engine::EndOfPathInstruction::Stop), {5, 6, 0});
    // The anchors alone are 4 + 4 apart; 7.9 leaves room for sampling error.
    EXPECT_GT(path.Length(), 7.9f);
}

}  // namespace
