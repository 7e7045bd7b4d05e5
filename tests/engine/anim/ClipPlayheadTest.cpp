/*
 * Exercises a playhead that is given a clip with Start and moved by Advance, which hands the
 * events it passes to a sink callback. Each test builds a small clip in memory, steps it by chosen
 * amounts and compares the collected names, in order. The cases cover a clip that plays once, a
 * looping clip, steps that land on a loop boundary, and a sink that restarts the playhead in
 * mid-step.
 */
#include "engine/anim/ClipPlayhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<AnimationClip> ClipWithEvents(float length, WrapMode mode,
                                              std::vector<std::pair<float, std::string>> events) {
    auto clip = std::make_shared<AnimationClip>("clip", mode);
    clip->SetLength(length);
    for (auto& [time, name] : events) clip->AddEvent(AnimationEvent{time, name});
    return clip;
}

struct EventLog {
    std::vector<std::string> names;
    // The sink keeps a pointer to this log, so the log must outlive every Advance that uses it.
    ClipPlayhead::EventSink Sink() {
        return [this](const AnimationEvent& e) {
            names.push_back(e.functionName);
            return true;
        };
    }
};

TEST(ClipPlayhead, OneLongStepFiresEveryPassedEventOnceUpToTheEnd) {
    ClipPlayhead playhead;
    // The events are listed out of time order, so the expected result shows that firing follows
    // time.
    playhead.Start(
        ClipWithEvents(1.0f, WrapMode::Once, {{0.6f, "c"}, {0.0f, "a"}, {0.3f, "b"}, {1.0f, "end"}}), false);
    EventLog log;
    // A step of zero length still fires the event at time 0, and later steps must not repeat it.
    playhead.Advance(0.0f, log.Sink());
    EXPECT_EQ(log.names, std::vector<std::string>{"a"});
    playhead.Advance(5.0f, log.Sink());
    playhead.Advance(1.0f, log.Sink());
    EXPECT_EQ(log.names, (std::vector<std::string>{"a", "b", "c", "end"}));
    EXPECT_TRUE(playhead.Ended());
    // Time runs on past the end: 0 + 5 + 1 over a length of 1 gives 6, while the sample time stays
    // at 1.
    EXPECT_FLOAT_EQ(playhead.NormalizedTime(), 6.0f);
    EXPECT_EQ(playhead.SampleTime(), 1.0f);
}

TEST(ClipPlayhead, LoopingClipFiresItsEventsInEveryLoopPassed) {
    ClipPlayhead playhead;
    playhead.Start(ClipWithEvents(1.0f, WrapMode::Loop, {{0.0f, "start"}, {0.5f, "mid"}, {1.0f, "end"}}),
                   true);
    EventLog log;
    playhead.Advance(0.25f, log.Sink());
    playhead.Advance(2.5f, log.Sink());  // to 2.75: passes two loop ends
    EXPECT_EQ(log.names,
              (std::vector<std::string>{"start", "mid", "end", "start", "mid", "end", "start", "mid"}));
    EXPECT_NEAR(playhead.SampleTime(), 0.75f, 1e-5f);
    EXPECT_FALSE(playhead.Ended());
}

TEST(ClipPlayhead, StepsEndingExactlyOnALoopBoundaryFireNothingTwice) {
    ClipPlayhead playhead;
    playhead.Start(ClipWithEvents(0.5f, WrapMode::Loop, {{0.0f, "start"}, {0.5f, "end"}}), true);
    EventLog log;
    // The steps end at 0.25, 0.5, 0.75 and 1.0. Reaching a boundary fires "end" and also the
    // "start" of the next loop, so the list closes with "start" although the pose is still the
    // last one.
    for (int i = 0; i < 4; ++i) playhead.Advance(0.25f, log.Sink());
    EXPECT_EQ(log.names, (std::vector<std::string>{"start", "end", "start", "end", "start"}));
    EXPECT_EQ(playhead.SampleTime(), 0.5f);  // the last frame shows until time moves on
}

TEST(ClipPlayhead, AnEventThatRestartsThePlayheadEndsTheStep) {
    ClipPlayhead playhead;
    auto clip = ClipWithEvents(1.0f, WrapMode::Once, {{0.2f, "restart"}, {0.4f, "late"}});
    playhead.Start(clip, false);
    std::vector<std::string> names;
    bool restarted = false;
    bool finished = playhead.Advance(1.0f, [&](const AnimationEvent& e) {
        names.push_back(e.functionName);
        if (!restarted) {
            restarted = true;
            // "late" at 0.4 also lies within this step of 1.0, but the restart must drop the rest
            // of the step and leave the time at 0.
            playhead.Start(clip, false);
        }
        return true;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(names, std::vector<std::string>{"restart"});
    EXPECT_EQ(playhead.Time(), 0.0f);
}

}  // namespace
}  // namespace engine
