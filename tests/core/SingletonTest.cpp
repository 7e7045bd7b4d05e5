/*
 * Checks that a Singleton type finds a placed component or creates an object for itself, keeps one
 * answer across lookups and scene loads, and stops answering once its run has quit. A
 * HeadlessHarness supplies the runtime for each test, so it has to exist before the first Instance
 * call. Results are judged by pointer identity and by counting objects by name, which also shows
 * up a duplicate that the returned pointer would hide.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/singleton/Singleton.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

// Each test uses singleton types of its own, so no test finds another's cached instance.
namespace {

const char* const kTwoInstancesError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "scene might fix it.";

int CountObjectsNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true)) {
        if (object->Name() == name) ++count;
    }
    return count;
}

struct Created : Singleton<Created> {};

TEST(Singleton, WithoutAnInstanceCreatesOneNamedAfterTheTypeThatSurvivesASceneLoad) {
    support::HeadlessHarness harness;
    harness.Runtime().Scenes().RegisterScene("Next", [](engine::Scene&) {});

    Created* first = Created::Instance();
    ASSERT_NE(first, nullptr);
    // The expected name spells out the enclosing anonymous namespace, so moving or renaming the
    // type means changing this string too.
    EXPECT_EQ(first->GetGameObject().Name(), "(singleton) (anonymous namespace)::Created");
    EXPECT_EQ(Created::Instance(), first);

    harness.Runtime().Scenes().LoadScene("Next");
    harness.RunFrames(1);
    EXPECT_EQ(Created::Instance(), first);
    // The pointer check alone would miss a second object made during the load; the count of 1
    // rules it out.
    EXPECT_EQ(CountObjectsNamed(first->GetGameObject().Name()), 1);
}

struct Placed : Singleton<Placed> {};

TEST(Singleton, FindsTheInstancePlacedInTheSceneAndSearchesAgainOnceItIsDestroyed) {
    support::HeadlessHarness harness;
    Placed& placed = engine::CreateGameObject("placed").AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), &placed);

    // The reference placed dangles after this call, so the replacement is recognised by its name
    // and not by comparing addresses, which may be reused.
    engine::DestroyImmediate(placed.GetGameObject());
    Placed* replacement = Placed::Instance();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->GetGameObject().Name(), "(singleton) (anonymous namespace)::Placed");
}

struct Doubled : Singleton<Doubled> {};

TEST(Singleton, TwoInstancesLogTheErrorOnceAndTheFirstIsKept) {
    support::HeadlessHarness harness;
    Doubled& first = engine::CreateGameObject("one").AddComponent<Doubled>();
    engine::CreateGameObject("two").AddComponent<Doubled>();
    // Capture begins after both components exist, so the counts below cover the two lookups.
    support::LogCapture log;

    EXPECT_EQ(Doubled::Instance(), &first);
    EXPECT_EQ(Doubled::Instance(), &first);
    EXPECT_EQ(log.CountContaining(kTwoInstancesError), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(CountObjectsNamed("(singleton) (anonymous namespace)::Doubled"), 0);
}

struct Quitting : Singleton<Quitting> {};
struct Bystander : Singleton<Bystander> {};

// Kept across loads like the singleton and created after it, so it hears the quit callback after it.
struct QuitWatcher : engine::Component {
    // Both pointers must be set before shutdown, because the quit callback writes through them
    // without a null check.
    bool* quittingAnswered = nullptr;
    bool* bystanderAnswered = nullptr;
    void OnApplicationQuit() override {
        *quittingAnswered = Quitting::Instance() != nullptr;
        *bystanderAnswered = Bystander::Instance() != nullptr;
    }
};

TEST(Singleton, AfterTheQuitCallbackAnswersNoneForTheRestOfTheRun) {
    // Both flags start at the opposite of the expected answer, so a watcher that is never called
    // fails the test.
    bool quittingAnswered = true;
    bool bystanderAnswered = false;
    {
        // The inner scope destroys this harness before the next run's harness is built.
        support::HeadlessHarness harness;
        // This lookup creates the instance, and it has to come before the watcher for the quit
        // order to hold.
        ASSERT_NE(Quitting::Instance(), nullptr);
        auto& watcher = engine::CreateGameObject("watcher").AddComponent<QuitWatcher>();
        watcher.quittingAnswered = &quittingAnswered;
        watcher.bystanderAnswered = &bystanderAnswered;
        engine::DontDestroyOnLoad(watcher.GetGameObject());
        harness.Runtime().Shutdown();

        EXPECT_FALSE(quittingAnswered);
        EXPECT_TRUE(bystanderAnswered) << "a type without an instance at quit keeps answering";
        EXPECT_EQ(Quitting::Instance(), nullptr);
        EXPECT_THROW(Quitting::Require(), SingletonUnavailable);
    }
    support::HeadlessHarness nextRun;
    EXPECT_NE(Quitting::Instance(), nullptr) << "the flag belongs to the run that quit";
}

struct SelfReading : Singleton<SelfReading> {
    SelfReading* seenInAwake = nullptr;
    // Reads the accessor while the instance is still being created; a second object would appear
    // here if the new instance were not yet known.
    void Awake() override { seenInAwake = Instance(); }
};

TEST(Singleton, CreationCallbackReadingTheAccessorGetsTheNewInstance) {
    support::HeadlessHarness harness;
    SelfReading* instance = SelfReading::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->seenInAwake, instance);
    EXPECT_EQ(CountObjectsNamed("(singleton) (anonymous namespace)::SelfReading"), 1);
}

}  // namespace
