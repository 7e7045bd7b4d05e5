/*
 * Checks when and where coroutines built on Task resume, with a headless harness stepping frames
 * by hand. Most cases finish a task through a TaskCompletionSource, on this thread or another, and
 * compare what the waiting side shows before and after the next frame. Others follow failures,
 * cancellation and shutdown through to the awaiter, let a component routine poll a task, and
 * combine several tasks with WhenAll.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// What a coroutine saw when it resumed.
struct Resumption {
    bool resumed = false;
    std::thread::id thread;
    std::uint64_t frame = 0;
    int value = 0;
    std::string error;
};

// Writes through `out` after it resumes, so the Resumption must outlive the coroutine; the tests
// declare it before the waiter. A failure of the awaited task ends up as text in `error`, and the
// returned task still completes normally.
Task<> AwaitAndRecord(Task<int> task, Resumption& out) {
    try {
        out.value = co_await task;
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    out.resumed = true;
    out.thread = std::this_thread::get_id();
    out.frame = Runtime::Require().FrameCount();
}

Task<int> AddLater(Task<int> task, int extra) { co_return co_await task + extra; }

Task<> Throws() {
    // The delay puts the throw at a time when the caller has already let go of the task.
    co_await Delay(0.1);
    throw std::runtime_error("boom");
}

// Marks its flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

Task<> WaitLong(bool& destroyed, bool& resumed) {
    // A local of the coroutine lives in its frame, so the guard reports destruction even if the
    // coroutine is still suspended at the delay and never reaches its end.
    FrameGuard guard{&destroyed};
    co_await Delay(60.0);
    resumed = true;
}

// A component whose routine waits for a task the way routines do.
class TaskWaiter : public Component {
public:
    Routine WaitFor(Task<int> task) {
        // The task lives in this routine's frame; the condition only points at it.
        const Task<int>* awaited = &task;
        co_await WaitUntil([awaited] { return awaited->IsCompleted(); });
        seen = task.Result();
    }
    int seen = 0;
};

}  // namespace

TEST(Task, CompletionFromAnotherThreadResumesOnTheMainThreadInTheNextFrame) {
    support::HeadlessHarness harness;
    TaskCompletionSource<int> source;
    Resumption seen;
    Task<> waiter = AwaitAndRecord(source.GetTask(), seen);
    harness.RunFrames(1);

    // The lambda copies the source, and both copies complete the same task. The join makes sure
    // that the completion has happened before the checks below.
    std::thread([source] { source.SetResult(42); }).join();
    EXPECT_FALSE(seen.resumed);  // completing never runs the continuation on the completing thread
    const std::uint64_t frameOfCompletion = harness.Runtime().FrameCount();
    harness.RunFrames(1);

    ASSERT_TRUE(seen.resumed);
    EXPECT_EQ(seen.value, 42);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_EQ(seen.frame, frameOfCompletion + 1);
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

TEST(Task, ContinuationOfATaskFinishedOnTheMainThreadWaitsForALaterFrame) {
    support::HeadlessHarness harness;
    TaskCompletionSource<int> source;
    Task<int> sum = AddLater(source.GetTask(), 1);
    source.SetResult(1);
    // Completing on the main thread does not resume AddLater inside SetResult either; the sum 1 +
    // 1 appears only once a frame has run.
    EXPECT_FALSE(sum.IsCompleted());
    harness.RunFrames(1);
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 2);

    // Awaiting a task that has already finished goes on at once.
    Resumption seen;
    Task<> waiter = AwaitAndRecord(Task<int>::FromResult(7), seen);
    EXPECT_TRUE(seen.resumed);
    EXPECT_EQ(seen.value, 7);
}

TEST(Task, DelayCompletesWhenTheVirtualClockHasMovedItsSeconds) {
    support::HeadlessHarness harness;
    Task<> delay = Delay(1.0);
    harness.Clock().Advance(0.9);
    harness.RunFrames(1);  // the frame itself adds 1/60 s: still short of 1 s
    EXPECT_FALSE(delay.IsCompleted());
    harness.Clock().Advance(0.1);
    // The clock has now moved 0.9 + 0.1 + 2/60, about 1.03 s, which is past the delay.
    harness.RunFrames(1);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    // A delay of zero is complete on return, with no frame needed.
    EXPECT_TRUE(Delay(0.0).IsCompletedSuccessfully());
}

TEST(Task, ExceptionsReachTheAwaiterAndUnawaitedOnesAreLogged) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    TaskCompletionSource<int> source;
    Resumption seen;
    Task<> waiter = AwaitAndRecord(source.GetTask(), seen);
    source.SetException(std::make_exception_ptr(std::runtime_error("no network")));
    harness.RunFrames(1);
    EXPECT_EQ(seen.error, "no network");
    // A source can be completed only once; a second attempt throws, even after a failure.
    EXPECT_THROW(source.SetResult(1), std::logic_error);

    {
        // `lost` goes out of scope before its 0.1 s are over. The coroutine still runs on to its
        // throw, and with no awaiter the log is the one place where the error shows.
        Task<> lost = Throws();
    }
    harness.RunSeconds(0.2);
    EXPECT_TRUE(log.Contains("boom")) << "a failed task that no one awaited is logged";
}

TEST(Task, AnAbandonedSourceCancelsItsTask) {
    support::HeadlessHarness harness;
    Resumption seen;
    Task<> waiter;
    {
        // The source is destroyed without a result. Its awaiter must not hang: it resumes in the
        // next frame with TaskCanceled.
        TaskCompletionSource<int> source;
        waiter = AwaitAndRecord(source.GetTask(), seen);
    }
    harness.RunFrames(1);
    EXPECT_TRUE(seen.resumed);
    EXPECT_EQ(seen.error, TaskCanceled().what());
}

TEST(Task, ShutdownReleasesCoroutinesThatStillWait) {
    // Both flags are declared outside the harness scope because the coroutine frame refers to them
    // while the harness shuts down.
    bool destroyed = false;
    bool resumed = false;
    Task<> waiter;
    {
        support::HeadlessHarness harness;
        waiter = WaitLong(destroyed, resumed);
        harness.RunFrames(3);
        // Three frames are far short of 60 s, so the coroutine is still suspended when the harness
        // goes away.
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(waiter.IsCanceled());
}

TEST(Task, ARoutineWaitsForATaskWithWaitUntil) {
    support::HeadlessHarness harness;
    TaskWaiter& waiter = CreateGameObject("Waiter").AddComponent<TaskWaiter>();
    TaskCompletionSource<int> source;
    waiter.StartCoroutine(waiter.WaitFor(source.GetTask()));
    harness.RunFrames(2);
    EXPECT_EQ(waiter.seen, 0);
    std::thread([source] { source.SetResult(5); }).join();
    harness.RunFrames(1);
    EXPECT_EQ(waiter.seen, 5);
}

TEST(WhenAll, GathersResultsInOrderOrTheFirstFailure) {
    support::HeadlessHarness harness;
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{first.GetTask(), second.GetTask(),
                                                                Task<int>::FromResult(3)});
    second.SetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    std::thread([first] { first.SetResult(1); }).join();
    // No frame is run before this check: the combined task is complete as soon as its last input
    // is, even when another thread finishes it. Results follow the order of the input list,
    // although the third was ready first and the first came last.
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    TaskCompletionSource<> ok;
    TaskCompletionSource<> failing;
    TaskCompletionSource<> canceled;
    Task<> mixed = WhenAll(std::vector<Task<>>{ok.GetTask(), canceled.GetTask(), failing.GetTask()});
    canceled.SetCanceled();
    failing.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    ok.SetResult();
    // The cancellation arrives before the failure, yet the failure wins. The combined task ends as
    // canceled when an input was canceled and none failed, as with `lone` below.
    ASSERT_TRUE(mixed.IsFaulted());
    EXPECT_THROW(mixed.Result(), std::runtime_error);

    // With no inputs there is nothing to wait for, so the task is complete at once.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    TaskCompletionSource<> lone;
    Task<> onlyCanceled = WhenAll(std::vector<Task<>>{lone.GetTask()});
    lone.SetCanceled();
    EXPECT_TRUE(onlyCanceled.IsCanceled());
}
