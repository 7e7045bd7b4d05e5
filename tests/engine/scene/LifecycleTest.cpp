/*
 * Verifies the order in which components receive their lifecycle callbacks. Most situations are
 * rows of a table: a row sets up objects, one shared test runs its number of frames and compares
 * the log that the Probe components filled. Hooked adds actions that run inside a callback, to
 * cover changes made while the engine is in the middle of delivering others. The tests at the end
 * cover scene building, callbacks that throw, and pause and quit.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::GameObject;
using support::Probe;
using Log = std::vector<std::string>;

namespace {

// Runs a hook-supplied action from inside a lifecycle callback.
class Hooked : public Probe {
public:
    using Action = std::function<void(Hooked&)>;
    Hooked(Log* log, std::string label) : Probe(log, std::move(label)) {}
    // One-shot actions. Each is moved out of its field before it is called, so a callback that
    // fires again, even from within the action itself, does not repeat it.
    Action onUpdate, onDisable, onEnable;
    void Update() override {
        // The base logs before the action runs, so anything the action causes appears after this
        // callback's own entry.
        Probe::Update();
        if (onUpdate) std::exchange(onUpdate, nullptr)(*this);
    }
    void OnDisable() override {
        Probe::OnDisable();
        if (onDisable) std::exchange(onDisable, nullptr)(*this);
    }
    void OnEnable() override {
        Probe::OnEnable();
        if (onEnable) std::exchange(onEnable, nullptr)(*this);
    }
};

struct LifecycleCase {
    // Also used as the suffix of the generated test name, so it must be unique and consist of
    // letters, digits and underscores.
    const char* name;
    // Builds the situation; returns after setting it up. Frames run afterwards.
    std::function<void(Log&)> setUp;
    // May be 0 when the set-up itself triggers everything that is expected.
    int frames;
    Log expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// LifecycleCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInEngineOrder) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    GetParam().setUp(log);
    harness.RunFrames(GetParam().frames);
    // Compared while the harness is still alive, so the callbacks of shutdown are not part of any
    // expected log.
    EXPECT_EQ(log, GetParam().expected);
}

// Frames are 1/60 s and fixed steps 0.02 s: frame 1 has no fixed step, frame 2 has one.
INSTANTIATE_TEST_SUITE_P(
    Engine, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"AddedToActiveObject",
                      [](Log& log) {
                          // Awake and OnEnable run inside AddComponent, before the marker is
                          // logged, while Start waits for the first frame. FixedUpdate first shows
                          // up in frame 2, when 2/60 s has passed the 0.02 s step.
                          engine::CreateGameObject("A").AddComponent<Probe>(&log, "A");
                          log.push_back("--added");
                      },
                      2,
                      {"A.Awake", "A.OnEnable", "--added", "A.Start", "A.Update", "A.LateUpdate", "A.FixedUpdate",
                       "A.Update", "A.LateUpdate"}},
        LifecycleCase{"InactiveObjectWaitsForActivation",
                      [](Log& log) {
                          GameObject& a = engine::CreateGameObject("A");
                          a.SetActive(false);
                          // Nothing is logged here because the object is inactive; Awake and
                          // OnEnable come from the SetActive(true) below, after the marker.
                          a.AddComponent<Probe>(&log, "A");
                          log.push_back("--added");
                          a.SetActive(true);
                      },
                      1, {"--added", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
        LifecycleCase{"DisabledComponentAwakesButNeverUpdates",
                      [](Log& log) {
                          GameObject& a = engine::CreateGameObject("A");
                          a.SetActive(false);
                          // Disabled before its object is first activated, so activation gives it
                          // Awake but neither OnEnable nor Start.
                          a.AddComponent<Probe>(&log, "A").SetEnabled(false);
                          a.SetActive(true);
                      },
                      2, {"A.Awake"}},
        LifecycleCase{"ParentDeactivationDisablesChildrenAfterParent",
                      [](Log& log) {
                          GameObject& p = engine::CreateGameObject("P");
                          p.AddComponent<Probe>(&log, "P");
                          engine::CreateGameObject("C", &p.GetTransform()).AddComponent<Probe>(&log, "C");
                          log.clear();
                          // The parent's component is told first, then the child's. The frame that
                          // follows adds nothing, as neither of them is active any more.
                          p.SetActive(false);
                      },
                      1, {"P.OnDisable", "C.OnDisable"}},
        LifecycleCase{"CreatedDuringUpdateStartsNextFrame",
                      [](Log& log) {
                          auto& a = engine::CreateGameObject("A").AddComponent<Hooked>(&log, "A");
                          // The log parameter is itself a reference, so this capture refers to the
                          // test's log and stays valid after the set-up has returned.
                          a.onUpdate = [&log](Hooked&) {
                              // B gets Awake and OnEnable at once and even a LateUpdate in this
                              // frame, but no Update. Its Start comes only in frame 2, so its
                              // first LateUpdate runs before its Start.
                              engine::CreateGameObject("B").AddComponent<Probe>(&log, "B");
                          };
                      },
                      2,
                      {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate",
                       "B.LateUpdate", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                       "A.LateUpdate", "B.LateUpdate"}},
        LifecycleCase{"DestroyWaitsForFrameEndAndSkipsUpdates",
                      [](Log& log) {
                          auto& a = engine::CreateGameObject("A").AddComponent<Hooked>(&log, "A");
                          GameObject& b = engine::CreateGameObject("B");
                          b.AddComponent<Probe>(&log, "B");
                          // B.Start is still expected because the pending Start calls of a frame
                          // come before its updates. After this call B's Update and LateUpdate are
                          // skipped, and its OnDisable and OnDestroy follow at the end of the
                          // frame.
                          a.onUpdate = [&b](Hooked&) { engine::Destroy(b); };
                          log.clear();
                      },
                      1, {"A.Start", "B.Start", "A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"}},
        LifecycleCase{"ActivationFromInsideDisableHandler",
                      [](Log& log) {
                          auto& a = engine::CreateGameObject("A").AddComponent<Hooked>(&log, "A");
                          GameObject& b = engine::CreateGameObject("B");
                          b.SetActive(false);
                          b.AddComponent<Probe>(&log, "B");
                          // Activates B while A is still being disabled; B's callbacks run nested
                          // within that call, not in a later frame.
                          a.onDisable = [&b](Hooked&) { b.SetActive(true); };
                          log.clear();
                          a.GetGameObject().SetActive(false);
                      },
                      0, {"A.OnDisable", "B.Awake", "B.OnEnable"}},
        LifecycleCase{"DeactivatedFromInsideOwnEnable",
                      [](Log& log) {
                          GameObject& a = engine::CreateGameObject("A");
                          a.SetActive(false);
                          auto& first = a.AddComponent<Hooked>(&log, "A1");
                          a.AddComponent<Probe>(&log, "A2");
                          // A1 switches its object off during the activation. A2 has not been
                          // reached by then, so it gets no callback at all, not even Awake, which
                          // shows that Awake and OnEnable run as a pair for one component before
                          // the next one's turn.
                          first.onEnable = [](Hooked& self) { self.GetGameObject().SetActive(false); };
                          a.SetActive(true);
                      },
                      1, {"A1.Awake", "A1.OnEnable", "A1.OnDisable"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(Lifecycle, SceneBuildSetsFieldsBeforeAwakeAndActivatesInCreationOrder) {
    Log log;  // outlives the harness, whose shutdown still logs
    support::HeadlessHarness harness;
    harness.Runtime().Scenes().RegisterScene("S", [&log](engine::Scene& scene) {
        GameObject& first = scene.CreateGameObject("First");
        first.AddComponent<Probe>(&log, "First");
        // Logged ahead of First.Awake, which proves that callbacks are held back until the builder
        // returns. A builder can thus set fields after AddComponent and have Awake see them.
        log.push_back("built first");
        scene.CreateGameObject("Child", &first.GetTransform()).AddComponent<Probe>(&log, "Child");
        scene.CreateGameObject("Second").AddComponent<Probe>(&log, "Second");
    });
    harness.Runtime().Scenes().LoadScene("S");
    EXPECT_EQ(log, (Log{"built first", "First.Awake", "First.OnEnable", "Child.Awake", "Child.OnEnable",
                        "Second.Awake", "Second.OnEnable"}));
}

TEST(Lifecycle, FailingCallbackIsLoggedAndOthersRun) {
    struct Faulty : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Log log;
    support::HeadlessHarness harness;
    support::LogCapture capture;
    engine::CreateGameObject("Bad").AddComponent<Faulty>();
    engine::CreateGameObject("Good").AddComponent<Probe>(&log, "Good");
    harness.RunFrames(2);
    // One report per frame: a component that throws is not switched off and is called again in
    // frame 2.
    EXPECT_EQ(capture.CountContaining("Update of"), 2);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "Good.Update"), 2);
}

TEST(Lifecycle, PauseAndQuitReachActiveComponents) {
    Log log;
    {
        support::HeadlessHarness harness;
        engine::CreateGameObject("A").AddComponent<Probe>(&log, "A");
        GameObject& off = engine::CreateGameObject("Off");
        off.AddComponent<Probe>(&log, "Off");
        // Its OnDisable happens here and is cleared from the log, so at shutdown this object adds
        // only OnDestroy.
        off.SetActive(false);
        log.clear();
        harness.Runtime().SetApplicationPaused(true);
        harness.Runtime().SetApplicationPaused(false);
    }
    // Checked after the inner scope because quitting happens when the harness is destroyed. The
    // inactive object gets neither pause, resume nor quit.
    EXPECT_EQ(log, (Log{"A.Pause", "A.Resume", "A.Quit", "A.OnDisable", "A.OnDestroy", "Off.OnDestroy"}));
}

}  // namespace
