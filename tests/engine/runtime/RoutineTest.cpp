/*
 * Exercises coroutines owned by a component: when they start, when they resume and what ends them.
 * Runner offers small routines that log their progress, and Fixture gives each test a fresh log,
 * runtime and Runner. A test starts a routine, runs a number of frames and compares the log, since
 * StartCoroutine runs the body up to its first wait and later frames do the rest.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::Routine;
using Log = std::vector<std::string>;

namespace {

class Runner : public engine::Component {
public:
    explicit Runner(Log* log) : _log(log) {}

    Routine Steps(float seconds) {
        _log->push_back("begin");
        co_await engine::WaitForSeconds(seconds);
        // The frame number goes into the log so that a test can tell exactly when the wait ended.
        _log->push_back("after " + std::to_string(engine::Time::FrameCount()));
    }
    Routine Inner() {
        _log->push_back("inner begin");
        co_await engine::NextFrame();
        _log->push_back("inner end");
    }
    Routine Outer() {
        _log->push_back("outer begin");
        // Awaiting another routine suspends this one until the inner body has finished.
        co_await Inner();
        _log->push_back("outer end");
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame();
            _log->push_back("tick");
        }
    }
    Routine StopsItself() {
        co_await engine::NextFrame();
        _log->push_back("stopping");
        // The routine stops itself while it is still executing, so it is not cut off here; control
        // goes on to the following co_await and does not come back.
        StopAllCoroutines();
        co_await engine::NextFrame();
        _log->push_back("never");
    }
    Routine Until(bool* flag) {
        // The lambda copies the pointer, not the flag, so a later change by the caller is seen.
        // The flag must therefore live as long as the wait.
        co_await engine::WaitUntil([flag] { return *flag; });
        _log->push_back("condition met");
    }

private:
    Log* _log;
};

// Member order matters. The log is built first and destroyed last, and the runner's initializer
// creates a GameObject, which needs the harness to be up already.
struct Fixture {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    Runner& runner = engine::CreateGameObject("Runner").AddComponent<Runner>(&log);
};

TEST(Routines, RunAtOnceUntilFirstWaitThenResumeWhenTimeIsUp) {
    Fixture f;
    f.runner.StartCoroutine(f.runner.Steps(0.1f));
    EXPECT_EQ(f.log, (Log{"begin"}));
    f.harness.RunFrames(5);  // 5/60 s < 0.1 s
    EXPECT_EQ(f.log.size(), 1u);
    f.harness.RunFrames(1);
    // 0.1 s is six frames of 1/60 s, so the routine resumes in frame 6, not in frame 5 at about
    // 0.083 s.
    EXPECT_EQ(f.log, (Log{"begin", "after 6"}));
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Fixture f;
    f.runner.StartCoroutine(f.runner.Outer());
    EXPECT_EQ(f.log, (Log{"outer begin", "inner begin"}));
    f.harness.RunFrames(1);
    // The inner end and the outer continuation fall in the same frame; returning from a nested
    // routine costs no extra frame.
    EXPECT_EQ(f.log, (Log{"outer begin", "inner begin", "inner end", "outer end"}));
    EXPECT_EQ(f.harness.Runtime().Routines().ActiveCount(), 0u);
}

TEST(Routines, EndWhenTheirObjectIsDeactivatedOrDestroyedOrStopped) {
    Fixture f;
    f.runner.StartCoroutine(f.runner.Forever());
    f.harness.RunFrames(2);
    f.runner.GetGameObject().SetActive(false);
    f.harness.RunFrames(2);
    f.runner.GetGameObject().SetActive(true);
    f.harness.RunFrames(1);
    // Both ticks date from before the deactivation; neither the two inactive frames nor the one
    // after reactivation adds any.
    EXPECT_EQ(f.log, (Log{"tick", "tick"})) << "reactivation does not restart routines";

    f.log.clear();
    auto handle = f.runner.StartCoroutine(f.runner.Forever());
    f.harness.RunFrames(1);
    f.runner.StopCoroutine(handle);
    f.harness.RunFrames(2);
    EXPECT_EQ(f.log, (Log{"tick"}));

    f.log.clear();
    f.runner.StartCoroutine(f.runner.Forever());
    engine::Destroy(f.runner.GetGameObject());
    f.harness.RunFrames(3);
    EXPECT_EQ(f.log, (Log{"tick"})) << "runs in the frame of Destroy, not after";
    EXPECT_EQ(f.harness.Runtime().Routines().ActiveCount(), 0u);
}

TEST(Routines, StoppingItselfEndsAtTheNextWait) {
    Fixture f;
    f.runner.StartCoroutine(f.runner.StopsItself());
    f.harness.RunFrames(3);
    EXPECT_EQ(f.log, (Log{"stopping"}));
}

TEST(Routines, FailureIsLoggedAndOtherRoutinesGoOn) {
    Fixture f;
    support::LogCapture capture;
    f.runner.StartCoroutine(f.runner.Throws());
    f.runner.StartCoroutine(f.runner.Forever());
    f.harness.RunFrames(2);
    EXPECT_TRUE(capture.Contains("routine broke"));
    // The failing routine was started first and throws in frame 1, yet the second one ticks in
    // that frame and the next.
    EXPECT_EQ(f.log, (Log{"tick", "tick"}));
}

TEST(Routines, WaitUntilChecksEachFrame) {
    Fixture f;
    bool flag = false;
    f.runner.StartCoroutine(f.runner.Until(&flag));
    f.harness.RunFrames(3);
    EXPECT_TRUE(f.log.empty());
    flag = true;
    f.harness.RunFrames(1);
    EXPECT_EQ(f.log, (Log{"condition met"}));
}

TEST(Routines, NotStartedOnInactiveObject) {
    Fixture f;
    support::LogCapture capture;
    f.runner.GetGameObject().SetActive(false);
    // The returned handle tests false, and the refusal is logged.
    EXPECT_FALSE(f.runner.StartCoroutine(f.runner.Forever()));
    EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace
