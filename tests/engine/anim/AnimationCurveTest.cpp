/*
 * Evaluates curves at hand-computed points and edits their keys, without any runtime. Exact
 * comparisons are used at keys and on held values, and tolerances where interpolation rounds.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, PresetsEvaluateToTheirShapes) {
    AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-6f);

    // Flat tangents: the smoothstep 3s² − 2s³.
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // At 0.25 the formula gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);

    AnimationCurve flat = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    EXPECT_EQ(flat.Evaluate(0.3f), 0.5f);
    EXPECT_EQ(flat.Evaluate(7.0f), 0.5f);
}

// A Keyframe's third number is the slope arriving at the key and its fourth the slope leaving it,
// so the outer zeros play no part.
TEST(AnimationCurve, HermiteUsesBothTangentsScaledByTheKeyGap) {
    // h10·dt·m0 + h01·v1 at s = 0.5 with dt = 2, m0 = 1, m1 = -1, v0 = 0, v1 = 1: 0.125·2 + 0.5 + 0.125·2.
    AnimationCurve curve{Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{2.0f, 1.0f, -1.0f, 0.0f}};
    EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-6f);
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndWrapsWhenAsked) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 10.0f, 2.0f, 20.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(5.0f), 20.0f);
    curve.SetPostWrapMode(CurveWrapMode::Loop);
    // The keys span 1 to 2, so 2.25 wraps to 1.25 under Loop and turns back to 1.75 under
    // PingPong.
    EXPECT_NEAR(curve.Evaluate(2.25f), 12.5f, 1e-4f);
    curve.SetPostWrapMode(CurveWrapMode::PingPong);
    EXPECT_NEAR(curve.Evaluate(2.25f), 17.5f, 1e-4f);
    EXPECT_EQ(AnimationCurve{}.Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurve, StepsHoldEachValueUntilTheNextKey) {
    AnimationCurve steps = AnimationCurve::Steps({{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(steps.Evaluate(0.49f), 1.0f);
    // The key's own time already belongs to the new value.
    EXPECT_EQ(steps.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(steps.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, KeysStaySortedAndOnePerTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
    // The returned index is the sorted place: time 0 goes in before time 1. A taken time returns
    // -1.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);
    // Moving the key at time 0 to time 2 puts it behind the key at time 1, hence the new index 1.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2.0f, 2.0f}), 1);
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2.0f, 9.0f}), -1);  // refused: the old key stays
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve[0], (Keyframe{1.0f, 1.0f}));
    EXPECT_EQ(curve[1], (Keyframe{2.0f, 2.0f}));
    EXPECT_TRUE(curve.RemoveKey(0));
    EXPECT_FALSE(curve.RemoveKey(3));
    EXPECT_EQ(curve.EndTime(), 2.0f);
}

}  // namespace
}  // namespace engine
