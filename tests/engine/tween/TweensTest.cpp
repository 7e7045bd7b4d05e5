/*
 * Moves, scales, rotates and recolours scene objects through the Tweens helpers, with time
 * advanced by the frames of a HeadlessHarness. Most tests choose the frame length with FramesOf,
 * so that the moments they check fall on frame ends. A tween is tied to the object it changes:
 * destroying the object ends it, and Kill and IsTweening find it by that object.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

using motiontest::ExpectNear;
using motiontest::FramesOf;

using engine::Ease;
using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

TEST(Tweens, SequenceKeepsItsTimingOnTheVirtualClock) {
    // Declared before the harness, and so destroyed after it, because the callbacks hold a
    // reference to it.
    std::vector<std::string> log;
    support::HeadlessHarness harness(FramesOf(0.125f));  // exact in binary: the times below are frame ends
    engine::Transform& t = engine::CreateGameObject("Coin").GetTransform();
    // The timeline: x moves until 0.5 s, then the callback runs, the interval lasts until 0.75 s,
    // and scale and y run together until 1.0 s.
    Tweens::NewSequence()
        .Append(Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(
            [&] { log.push_back("turn at " + std::to_string(harness.Runtime().GameTime()).substr(0, 4)); })
        .AppendInterval(0.25f)
        .Append(Tweens::Scale(t, 3.0f, 0.25f).SetEase(Ease::Linear))
        .Join(Tweens::MoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear))
        .OnComplete(
            [&] { log.push_back("done at " + std::to_string(harness.Runtime().GameTime()).substr(0, 4)); });
    harness.RunSeconds(0.25);
    ExpectNear(t.Position(), {1.0f, 0.0f, 0.0f});
    harness.RunSeconds(0.5);  // 0.75 s: through the interval
    ExpectNear(t.Position(), {2.0f, 0.0f, 0.0f});
    // The scale tween begins at exactly this time, so nothing of it may show yet.
    EXPECT_EQ(t.LocalScale().x, 1.0f);
    // At 0.875 s both joined tweens are half way: scale from 1 to 3 is at 2, y from 0 to 1 at 0.5.
    harness.RunSeconds(0.125);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t.Position().y, 0.5f, 1e-4f);
    harness.RunSeconds(0.5);
    ExpectNear(t.Position(), {2.0f, 1.0f, 0.0f});
    // std::to_string prints six decimals, so the first four characters of "0.500000" give "0.50".
    EXPECT_EQ(log, (std::vector<std::string>{"turn at 0.50", "done at 1.00"}));
}

TEST(Tweens, DieWithTheObjectTheyMove) {
    int killed = 0;
    int completed = 0;
    support::HeadlessHarness harness;
    GameObject& ball = engine::CreateGameObject("Ball");
    // The handle keeps the tween object alive, so its state can still be asked for after the ball
    // is gone.
    auto move = Tweens::Move(ball.GetTransform(), {5, 5, 0}, 1.0f)
                    .OnKill([&] { ++killed; })
                    .OnComplete([&] { ++completed; })
                    .Handle();
    // An endless pulse of the ball: it must not outlive the ball.
    auto sequence = Tweens::NewSequence()
                        .Append(Tweens::ScaleY(ball.GetTransform(), 2.0f, 0.05f))
                        .Append(Tweens::ScaleY(ball.GetTransform(), 1.0f, 0.05f))
                        .SetLoops(engine::Tween::Endless)
                        .Handle();
    harness.RunFrames(3);
    engine::Destroy(ball);
    harness.RunFrames(3);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(sequence->IsActive());
    // Dying with the target counts as a kill, not as a completion, so OnKill runs once and
    // OnComplete does not.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 0);
    // The manager must have dropped the sequence too, not just marked it inactive.
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

TEST(Tweens, KillByTargetCompletesOrStopsOnlyThatTargetsTweens) {
    support::HeadlessHarness harness;
    engine::Transform& a = engine::CreateGameObject("A").GetTransform();
    engine::Transform& b = engine::CreateGameObject("B").GetTransform();
    Tweens::MoveX(a, 10.0f, 1.0f);
    Tweens::ScaleX(a, 4.0f, 1.0f);
    Tweens::MoveX(b, 10.0f, 1.0f);
    harness.RunFrames(2);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Kill returns how many tweens it ended: the move and the scale of one target. Passing true
    // puts both at their end values first.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(a.Position().x, 10.0f);
    EXPECT_EQ(a.LocalScale().x, 4.0f);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    // A plain kill leaves the position as it is; the frames run afterwards show that nothing moves
    // it any more.
    float bx = b.Position().x;
    EXPECT_EQ(Tweens::Kill(b), 1);
    harness.RunFrames(2);
    EXPECT_EQ(b.Position().x, bx);
}

TEST(Tweens, AxisMovesLeaveTheOtherAxesFree) {
    support::HeadlessHarness harness(FramesOf(0.1f));
    engine::Transform& t = engine::CreateGameObject("Panel").GetTransform();
    Tweens::LocalMoveY(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    harness.RunFrames(5);
    // Writes a new x half way through the tween. If the tween wrote back a whole position
    // remembered from its start, x would return to 0.
    t.SetLocalPosition({7.0f, t.LocalPosition().y, 0.0f});  // someone else moves x meanwhile
    harness.RunFrames(5);
    ExpectNear(t.LocalPosition(), {7.0f, 4.0f, 0.0f});
}

TEST(Tweens, RotationTakesTheShortWayUnlessToldToSpin) {
    support::HeadlessHarness harness(FramesOf(0.25f));
    engine::Transform& needle = engine::CreateGameObject("Needle").GetTransform();
    engine::Transform& wheel = engine::CreateGameObject("Wheel").GetTransform();
    needle.SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is +20 degrees. Two of the four frames add 10, which is 360,
    // the same as 0; the long way would be at 180.
    Tweens::LocalRotate(needle, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalRotate(wheel, {0, 0, 720}, 1.0f, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    harness.RunFrames(2);
    // DeltaAngle compares directions, so a reading just below 360 counts as close to 0.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(needle.LocalEulerAngles().z, 0.0f), 0.0f,
                1e-3f);                                    // via 360, not 180
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 0.0f, 1e-2f);  // a full turn
    // Three quarters of 720 is 540, one full turn and 180 degrees.
    harness.RunFrames(1);
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 180.0f, 1e-2f);
}

TEST(Tweens, PunchSwingsOutAndComesBackToRest) {
    support::HeadlessHarness harness(FramesOf(0.05f));
    engine::Transform& t = engine::CreateGameObject("Drop").GetTransform();
    t.SetLocalPosition({1, 1, 0});
    Tweens::PunchPosition(t, {0, 2, 0}, 1.0f, 10, 1.0f);
    harness.RunFrames(2);  // the first swing peaks at a tenth of the duration
    // The peak is the rest position plus the whole punch: 1 + 2 = 3.
    ExpectNear(t.LocalPosition(), {1, 3, 0});
    harness.RunFrames(2);  // then swings back below the start
    EXPECT_LT(t.LocalPosition().y, 1.0f);
    // 24 frames of 0.05 s make 1.2 s, past the 1 s duration, so the position must be back at rest.
    harness.RunFrames(20);
    ExpectNear(t.LocalPosition(), {1, 1, 0});

    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 4, 0.0f);  // no elasticity: never below the start
    // Starts above any scale the punch can reach, so the first sample replaces it. Twelve frames
    // cover 0.6 s of a 0.5 s punch.
    float lowest = 10.0f;
    for (int i = 0; i < 12; ++i) {
        harness.RunFrames(1);
        lowest = std::min(lowest, t.LocalScale().x);
    }
    EXPECT_GE(lowest, 1.0f - 1e-5f);
    ExpectNear(t.LocalScale(), {1, 1, 1});
}

// The shape of a drawing module's colour property, to show the one-line colour and fade helpers.
class Tint : public engine::Component {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(const engine::Color& c) { _color = c; }

private:
    engine::Color _color{1, 0, 0, 1};
};

TEST(Tweens, PropertyAndFadeHelpersTweenAnyComponentsColour) {
    support::HeadlessHarness harness(FramesOf(0.25f));
    Tint& tint = engine::CreateGameObject("Sprite").AddComponent<Tint>();
    Tweens::Property(tint, &Tint::GetColor, &Tint::SetColor, engine::Color{0, 0, 1, 1}, 1.0f)
        .SetEase(Ease::Linear);
    harness.RunFrames(2);
    // Half way from red (1, 0, 0) to blue (0, 0, 1), both channels read 0.5.
    EXPECT_NEAR(tint.GetColor().r, 0.5f, 1e-4f);
    EXPECT_NEAR(tint.GetColor().b, 0.5f, 1e-4f);
    // Stops the colour tween half way. Left running, it would go on writing whole colours, alpha
    // included, against the fade.
    Tweens::Kill(tint);
    Tweens::Fade(tint, &Tint::GetColor, &Tint::SetColor, 0.0f, 0.5f).SetEase(Ease::Linear);
    harness.RunFrames(1);
    EXPECT_NEAR(tint.GetColor().a, 0.5f, 1e-4f);
    // Fade changes alpha alone: red stays where the killed tween left it.
    EXPECT_NEAR(tint.GetColor().r, 0.5f, 1e-4f);
    harness.RunFrames(1);
    EXPECT_EQ(tint.GetColor().a, 0.0f);
}

TEST(Tweens, UnscaledTweensRunWhileTheGameIsPaused) {
    support::HeadlessHarness harness(FramesOf(0.1f));
    engine::Transform& menu = engine::CreateGameObject("Menu").GetTransform();
    engine::Transform& field = engine::CreateGameObject("Field").GetTransform();
    Tweens::LocalMoveX(menu, 1.0f, 0.5f).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    Tweens::LocalMoveX(field, 1.0f, 0.5f).SetEase(Ease::Linear);
    // Set after both tweens exist, so the pause has to act on running tweens. Five frames of 0.1 s
    // still complete the unscaled 0.5 s move.
    harness.Runtime().SetTimeScale(0.0f);
    harness.RunFrames(5);
    EXPECT_NEAR(menu.LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_EQ(field.LocalPosition().x, 0.0f);
}

}  // namespace
