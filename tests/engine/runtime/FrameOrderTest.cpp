/*
 * Pins down the order of phases within a frame and how frames relate to game time. A runtime
 * system and a component write to one shared log, so the order of its entries shows how engine
 * phases, component callbacks, resumed routines and posted jobs interleave. The harness advances a
 * virtual clock by 1/60 s per frame, which makes the counts exact.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

using Log = std::vector<std::string>;

namespace {

// Records the engine-side phases. The log is borrowed, so it must outlive the runtime that owns
// this system.
class PhaseSystem : public engine::RuntimeSystem {
public:
    explicit PhaseSystem(Log* log) : _log(log) {}
    void OnInput() override { _log->push_back("input"); }
    void OnPhysicsStep(float) override { _log->push_back("physics"); }
    void OnAfterPhysicsStep() override { _log->push_back("triggers"); }
    void OnAnimate(float, float) override { _log->push_back("animate"); }
    void OnRender() override { _log->push_back("render"); }
    void OnEndOfFrame() override { _log->push_back("system end of frame"); }

private:
    Log* _log;
};

class Actor : public engine::Component {
public:
    explicit Actor(Log* log) : _log(log) {}
    void FixedUpdate() override { _log->push_back("FixedUpdate"); }
    void Update() override { _log->push_back("Update"); }
    void LateUpdate() override { _log->push_back("LateUpdate"); }
    void OnDestroy() override { _log->push_back("OnDestroy"); }

    // Both parameters are taken by value because they are used after the call has returned: the
    // coroutine keeps its own copies, while a reference to a temporary label would dangle by the
    // time it is logged.
    engine::Routine Wait(engine::RoutineWait wait, std::string label) {
        co_await wait;
        _log->push_back(label);
    }

private:
    Log* _log;
};

TEST(Frame, PhasesRunInTheDocumentedOrder) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    harness.Runtime().GetOrAddSystem<PhaseSystem>(&log);
    auto& actor = engine::CreateGameObject("Actor").AddComponent<Actor>(&log);
    harness.RunFrames(1);  // Start has run; the next frame owes one fixed step (2/60 s > 0.02 s)
    actor.StartCoroutine(actor.Wait(engine::WaitForEndOfFrame(), "routine end of frame"));
    actor.StartCoroutine(actor.Wait(engine::NextFrame(), "routine next frame"));
    actor.StartCoroutine(actor.Wait(engine::WaitForFixedUpdate(), "routine fixed"));
    actor.StartCoroutine(actor.Wait(engine::WaitForSeconds(0.0f), "routine seconds"));
    engine::MainThreadQueue::Post([&] { log.push_back("main-thread job"); });
    // Marked before the frame starts, so the actor's Update, FixedUpdate and LateUpdate are
    // missing from the expected log, while its four routines still resume and OnDestroy comes
    // last.
    engine::Destroy(actor.GetGameObject());
    // Drops what the first frame logged, so the comparison covers exactly one frame.
    log.clear();

    harness.RunFrames(1);
    EXPECT_EQ(log, (Log{"main-thread job", "input", "physics", "triggers", "routine fixed", "routine next frame",
                        "routine seconds", "animate", "render", "routine end of frame", "system end of frame",
                        "OnDestroy"}))
        << "updates of an object marked for destruction are skipped";
}

TEST(Frame, UpdatesAndFixedStepsFollowGameTime) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    engine::CreateGameObject("Actor").AddComponent<Actor>(&log);
    harness.RunSeconds(1.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Update"), 60);
    // One second holds 1 / 0.02 = 50 fixed steps against 60 frames, so some frames run none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "FixedUpdate"), 50);
    EXPECT_NEAR(harness.Runtime().GameTime(), 1.0, 1e-6);
    EXPECT_EQ(harness.Runtime().FrameCount(), 60u);
    EXPECT_NEAR(harness.Clock().MonotonicSeconds(), 1.0, 1e-6) << "the virtual clock moves with the frames";
}

TEST(Frame, TimeScaleSlowsGameTimeNotRealTime) {
    support::HeadlessHarness harness;
    harness.Runtime().SetTimeScale(0.5f);
    harness.RunFrames(60);
    // 60 frames of 1/60 s at scale 0.5 give 0.5 s of game time, while the unscaled time reaches 1
    // s.
    EXPECT_NEAR(harness.Runtime().GameTime(), 0.5, 1e-5);
    EXPECT_NEAR(harness.Runtime().UnscaledGameTime(), 1.0, 1e-5);
}

}  // namespace
