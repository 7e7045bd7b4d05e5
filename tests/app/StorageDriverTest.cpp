/*
 * Checks how actions wait for storage and what the driver does when it is first created. Actions
 * handed over early are kept in a list, which runs when the accessor is marked ready, either by
 * the driver's first frame or by a direct call. From then on an action runs inside the hand-over
 * itself. The jobs write their names into a shared list, so its content shows both the order and
 * the number of runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/StorageDriver.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

// Holds a pointer to the test's list, so that list must outlive each hand-over. The address of the
// job together with its method is what makes two hand-overs equal.
struct Job {
    std::vector<std::string>* ran;
    std::string name;
    void Run() { ran->push_back(name); }
};

TEST(StorageDriver, WaitingActionsRunOnceInOrderAtTheEndOfTheFirstFrame) {
    support::HeadlessHarness harness;
    std::vector<std::string> ran;
    Job first{&ran, "first"}, second{&ran, "second"};
    StorageDriver::CallWhenOrIfReady({&first, &Job::Run});
    StorageDriver::CallWhenOrIfReady({&second, &Job::Run});
    // The same object and method as the first hand-over, so it adds no second run while waiting.
    StorageDriver::CallWhenOrIfReady({&first, &Job::Run});
    engine::CreateGameObject("Storage").AddComponent<StorageDriver>();
    // There are two separate flags: the driver is ready as soon as it is added, but the accessor
    // and the waiting actions follow at the end of the frame.
    EXPECT_TRUE(StorageDriver::ReadyToUse());
    EXPECT_FALSE(StorageDriver::AccessorIsReadyToUse());
    EXPECT_TRUE(ran.empty());
    harness.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Once ready, every hand-over runs at once.
    StorageDriver::CallWhenOrIfReady({&first, &Job::Run});
    StorageDriver::CallWhenOrIfReady({&first, &Job::Run});
    // Repeats are not dropped once storage is ready, so the two earlier runs and these two make 4.
    EXPECT_EQ(ran.size(), 4u);
}

// A waiting action that hands over another one: by then the driver is ready, so it runs at once.
struct HandOver {
    std::vector<std::string>* ran;
    Job* inner;
    void Run() {
        ran->push_back("outer");
        StorageDriver::CallWhenOrIfReady({inner, &Job::Run});
        ran->push_back("outer done");
    }
};

TEST(StorageDriver, ActionHandedOverWhileTheListRunsRunsAtOnce) {
    support::HeadlessHarness harness;
    std::vector<std::string> ran;
    Job inner{&ran, "inner"}, last{&ran, "last"};
    HandOver outer{&ran, &inner};
    StorageDriver::CallWhenOrIfReady({&outer, &HandOver::Run});
    StorageDriver::CallWhenOrIfReady({&last, &Job::Run});
    // Runs the waiting list before it returns, so no frame is needed. "inner" lands between the
    // two entries of the outer action, ahead of "last", which shows that it was not queued behind
    // it.
    StorageDriver::SetAccessorIsReadyToUse(true);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner", "outer done", "last"}));
}

TEST(StorageDriver, FailingActionIsLoggedAndTheOthersStillRun) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    std::vector<std::string> ran;
    Job after{&ran, "after"};
    Delegate<void()> failing([] { throw std::runtime_error("broken"); });
    // The failing action goes first, so "after" can run only if the exception is caught for each
    // action and not around the whole list.
    StorageDriver::CallWhenOrIfReady(failing);
    StorageDriver::CallWhenOrIfReady({&after, &Job::Run});
    StorageDriver::SetAccessorIsReadyToUse(true);
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
    EXPECT_TRUE(log.Contains("broken"));
}

TEST(StorageDriver, FirstDriverSetsUpTheSingletonTemplatesAndLaterOnesNothing) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    engine::GameObject& prefab = harness.Runtime().Templates().CreateGameObject("Spawner");
    engine::GameObject& driver = engine::CreateGameObject("Storage");
    driver.AddComponent<StorageDriver>(std::vector<engine::Ref<engine::GameObject>>{&prefab});
    ASSERT_EQ(driver.GetTransform().ChildCount(), 1);
    EXPECT_EQ(driver.GetTransform().GetChild(0).GetGameObject().Name(), "Spawner(Clone)");
    // The first driver logs this ruled line once; the same count after the second driver shows
    // that its setup was skipped.
    EXPECT_EQ(log.CountContaining("_____________________________________"), 1);

    engine::GameObject& second = engine::CreateGameObject("Storage 2");
    second.AddComponent<StorageDriver>(std::vector<engine::Ref<engine::GameObject>>{&prefab});
    EXPECT_EQ(second.GetTransform().ChildCount(), 0);
    EXPECT_EQ(log.CountContaining("_____________________________________"), 1);
    // The first driver survives scene loads.
    harness.Runtime().Scenes().RegisterScene("Next", [](engine::Scene&) {});
    harness.Runtime().Scenes().LoadScene("Next");
    harness.RunFrames(1);
    EXPECT_NE(engine::FindGameObject("Storage"), nullptr);
}

}  // namespace
