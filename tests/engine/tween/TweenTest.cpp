/*
 * Steps a TweenManager by hand and checks the values and callbacks that result. The tweens read
 * and write a float through a getter and a setter, so a test can also change that float behind a
 * tween's back. The first tests cover single tweens, the later ones sequences that place tweens on
 * a common timeline. Where a tween is inspected after it ends, the test holds its shared handle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A float the tweens drive, with a manager to step by hand.
struct TweenFixture : ::testing::Test {
    TweenManager manager;
    float value = 0.0f;

    // The getter is a lambda, not a number, so the start value can be read late, when the tween
    // really begins.
    Tweener<float>& ValueTo(float end, float duration) {
        return manager.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Step(float seconds, int frames = 1) {
        // Scaled and unscaled time advance alike here; a test that needs them to differ calls
        // Update itself.
        for (int i = 0; i < frames; ++i) manager.Update(seconds, seconds);
    }
};

using TweenPlayback = TweenFixture;

TEST_F(TweenPlayback, ReachesTheEndExactlyAndCompletesOnce) {
    int completed = 0;
    int killed = 0;
    auto handle = ValueTo(10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; })
                      .Handle();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Brings the total to 1.75 s for a 1 s tween: the spare frames would expose a second
    // completion or an overshoot.
    Step(0.5f, 3);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(handle->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenPlayback, StartValueIsReadWhenTheDelayEnds) {
    ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // moved by someone else while the tween waits
    // This step uses up the 0.5 s delay, so the start is read as 4. Half of the 1 s move then
    // gives 4 + 6 * 0.5 = 7.
    Step(0.25f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenPlayback, RestartAndYoyoLoopsCountEachStep) {
    struct Case {
        LoopType type;
        float afterOneAndAQuarter;
        float atEnd;
    };
    // After 1.25 s one loop is done and the second is a quarter through: Restart is at 2.5 again,
    // while Yoyo is on its way back from 10 at 7.5. Two Yoyo loops therefore end at the start
    // value.
    for (Case c : {Case{LoopType::Restart, 2.5f, 10.0f}, Case{LoopType::Yoyo, 7.5f, 0.0f}}) {
        value = 0.0f;
        int steps = 0;
        ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Step(1.25f);
        EXPECT_FLOAT_EQ(value, c.afterOneAndAQuarter);
        EXPECT_EQ(steps, 1);
        Step(5.0f);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenPlayback, EndlessLoopsRunUntilKilled) {
    int completed = 0;
    Tween& tween =
        ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::Endless).OnComplete([&] { ++completed; });
    auto handle = tween.Handle();
    Step(0.2f, 26);  // 5.2 s
    EXPECT_TRUE(handle->IsPlaying());
    // 5.2 s is ten loops of 0.5 s with 0.2 s left over, and 0.2 / 0.5 of the way to 1 is 0.4.
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    EXPECT_EQ(handle->CompletedLoops(), 10);
    handle->Kill();
    // One more step after the kill shows that the value is no longer driven.
    Step(0.1f);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenPlayback, KillCompletingJumpsToTheEndKillPlainStopsWhereItIs) {
    int completed = 0;
    auto a = ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).Handle();
    Step(0.5f);
    // With true, the end value is written and OnComplete fires before the call returns; no further
    // Update is needed.
    a->Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);

    auto b = ValueTo(0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).Handle();
    Step(0.5f);
    b->Kill();
    Step(1.0f);
    // The second tween runs from 10 down to 0 and was stopped half way; the later 1 s step must
    // not move it.
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, UnscaledTweensIgnoreTheScaledDelta) {
    float other = 0.0f;
    ValueTo(1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The first argument is the scaled delta, the second the unscaled one, so only the tween
    // ignoring the time scale moves.
    manager.Update(0.0f, 0.5f);  // the game is paused
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(other, 0.0f);
}

TEST_F(TweenPlayback, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0f;
    ValueTo(2.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    // Longer than the tween, so it ends on start plus offset: 3 + 2 = 5.
    Step(2.0f);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenPlayback, CallbacksMayCreateAndKillTweensDuringTheUpdate) {
    float second = 0.0f;
    std::shared_ptr<Tween> victim = ValueTo(100.0f, 10.0f).Handle();
    // The getter and setter do nothing useful: this tween exists to complete after 0.1 s and run
    // its callback inside Update.
    manager.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f).OnComplete([&] {
        victim->Kill();
        manager.To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.1f);
    });
    Step(0.2f);
    EXPECT_FALSE(victim->IsActive());
    EXPECT_EQ(second, 0.0f);  // created during the update: advances from the next one
    Step(0.2f);
    EXPECT_EQ(second, 1.0f);
}

using TweenSequence = TweenFixture;

TEST_F(TweenSequence, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    std::vector<std::string> log;
    float other = 0.0f;
    Sequence& seq = manager.CreateSequence();
    // The timeline: a pause until 0.5 s, the first move from 0.5 to 1.5 with the joined one from
    // 0.5 to 1.0, the callback at 1.5, and the second move from 1.5 to 2.5. The callback inserted
    // at 0.25 shifts nothing.
    seq.AppendInterval(0.5f)
        .Append(ValueTo(10.0f, 1.0f).SetEase(Ease::Linear))
        .Join(manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 4.0f, 0.5f)
                  .SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("after first"); })
        .Append(ValueTo(20.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("early"); });
    seq.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Step(0.75f);
    // 0.25 s into both moves: a quarter of 10, and half of the shorter move to 4.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(other, 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"early"});

    Step(1.25f);  // over the end of the first move, the callback and into the second move
    // At 2.0 s the second move is half way. It started from the 10 left by the first, not from the
    // 0 seen when it was built.
    EXPECT_FLOAT_EQ(value, 15.0f);
    EXPECT_EQ(other, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "after first"}));

    Step(1.0f);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "after first", "done"}));
}

TEST_F(TweenSequence, OneLongFrameRunsEveryStepInOrder) {
    std::shared_ptr<Tween> seq = manager.CreateSequence()
                                     .Append(ValueTo(10.0f, 1.0f))
                                     .Append(ValueTo(-5.0f, 1.0f))
                                     .Append(ValueTo(3.0f, 1.0f))
                                     .Handle();
    // Covers all three seconds at once. The last append must win, so the steps have to finish in
    // sequence order.
    Step(10.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenSequence, LoopingSequenceReplaysFromItsStartValues) {
    int firstDone = 0;
    int calls = 0;
    Sequence& seq = manager.CreateSequence();
    seq.Append(ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++firstDone; }))
        .AppendCallback([&] { ++calls; })
        .Append(ValueTo(0.0f, 1.0f).SetEase(Ease::Linear));
    seq.SetLoops(3, LoopType::Restart);
    // One pass takes 2 s, so 2.5 s is half way up in the second pass and, after the next step, 4.5
    // s is half way up in the third. By then the first move and the callback have each run twice.
    Step(2.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(2.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(firstDone, 2);
    EXPECT_EQ(calls, 2);
    Step(5.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(firstDone, 3);
    EXPECT_EQ(calls, 3);

    value = 0.0f;
    Sequence& yoyo = manager.CreateSequence();
    yoyo.Append(ValueTo(8.0f, 1.0f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // 0.5 s into the backward loop: half way from 8 to 0.
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(1.0f);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenSequence, RefusesTweensAlreadyRunningOrNested) {
    Tweener<float>& running = ValueTo(1.0f, 1.0f);
    Step(0.1f);
    Sequence& seq = manager.CreateSequence();
    // The tween has already advanced on its own, so the sequence does not take it and stays empty.
    seq.Append(running);
    EXPECT_FALSE(running.IsNested());
    EXPECT_EQ(seq.Duration(), 0.0f);

    Tweener<float>& fresh = ValueTo(1.0f, 1.0f);
    seq.Append(fresh);
    Sequence& other = manager.CreateSequence();
    // A tween belongs to one sequence at most: the second append is refused and the first sequence
    // keeps its full second.
    other.Append(fresh);
    EXPECT_EQ(other.Duration(), 0.0f);
    EXPECT_EQ(seq.Duration(), 1.0f);
}

}  // namespace
}  // namespace engine
