/*
 * Follows the analytics module through start-up, waiting events, sessions, pauses and quitting.
 * Events reported during start-up go into a queue that is stored in PlayerPrefs and survives a
 * restart. Start-up ends when the attribution arrives or its time runs out, and the queue then
 * drains one event per frame, after which events go out at once. The tests drive this by running
 * frames and delivering attributions from another thread, and read the results from the recording
 * tracker, the log and the service clients.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ServicesFixture.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "services/clients/Adjust.h"
#include "services/clients/Amplitude.h"
#include "services/clients/FB.h"
#include "services/clients/Firebase.h"
#include "services/platform/AdvertisingIdPlatform.h"

namespace services_test {
namespace {

using ServiceClients::Adjust;
using ServiceClients::Amplitude;

class AnalyticsModuleTest : public ServicesFixture {
protected:
    // The attribution client reports from a thread of its own.
    void DeliverAttributionFromAnotherThread(const ServiceClients::AdjustAttribution& attribution) {
        auto callback = Adjust::AttributionCallback();
        // The callback exists once the module has started the attribution client, so StartModule
        // has to come first. A failed assertion here leaves this helper only, not the calling
        // test.
        ASSERT_TRUE(callback);
        // Joined at once, so the report has been made when the helper returns; handling it still
        // needs frames on the main thread.
        std::thread([callback, attribution] { callback(attribution); }).join();
    }

    // A started module whose start-up has ended with an attribution and whose queue has drained.
    engine::Task<> StartReady() {
        // The order matters: the client must be started before it can report, the attribution lets
        // the start-up end early, and only then does the queue run empty.
        engine::Task<> startUp = StartModule();
        DeliverAttributionFromAnotherThread(Attribution("organic"));
        EXPECT_TRUE(FinishStartUp(startUp));
        EXPECT_TRUE(RunUntil([] { return AnalyticsModule::Instance()->PendingEvents().Count() == 0; }));
        return startUp;
    }

    std::size_t StoredQueueLength() {
        // Reads the stored text and not the queue in memory, so it shows what a restart would
        // find.
        const auto json =
            engine::JsonRecord::Parse(engine::PlayerPrefs::GetString("Analytics_Events_To_Track"));
        return json.at("m_data").size();
    }

    // Held by the test as well as by the settings, so the test can report events through it and
    // read what the module told it.
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
};

TEST_F(AnalyticsModuleTest, FirstStartQueuesEventsUntilTheAttributionArrivesThenDrainsOnePerFrame) {
    UseSettings({tracker});
    engine::Task<> startUp = StartModule();
    ASSERT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_EQ(tracker->initializeCount, 1);
    tracker->Report("first_event", nullptr);
    AnalyticsModule& module = *AnalyticsModule::Instance();
    // The three are LAUNCH_FIRST_TIME, LAUNCH_SESSION_STARTED and first_event.
    EXPECT_EQ(module.PendingEvents().Count(), 3u);
    Harness().RunFrames(1);  // the queue is written once, late in the frame
    EXPECT_EQ(StoredQueueLength(), 3u);
    Harness().RunSeconds(5.0);
    // Five seconds without an attribution send nothing: the queue waits for the end of the
    // start-up, not for a number of frames.
    EXPECT_TRUE(Amplitude::Instance().Events().empty());
    EXPECT_FALSE(startUp.IsCompleted());

    DeliverAttributionFromAnotherThread(Attribution("organic"));
    // Handled on the main thread; its own events join the queue behind the others.
    ASSERT_TRUE(RunUntil([&] { return module.installParameters().haveBeenReceived(); }, 10));
    // The three from before and two that the arrival of the parameters adds.
    EXPECT_EQ(module.PendingEvents().Count(), 5u);
    // The wait ends at its next one-second poll.
    ASSERT_TRUE(RunUntil([&] { return startUp.IsCompleted(); }, 70));
    ASSERT_TRUE(startUp.IsCompletedSuccessfully());

    // Nothing has gone to Adjust by now, so the Amplitude count alone is the starting point. In
    // the loop both clients are counted, because one of the five events goes to Adjust.
    std::size_t sent = Amplitude::Instance().Events().size();
    while (module.PendingEvents().Count() > 0) {
        Harness().RunFrames(1);
        const std::size_t now = Amplitude::Instance().Events().size() + Adjust::State().events.size();
        EXPECT_EQ(now, sent + 1) << "one pending event per frame";
        sent = now;
    }
    // Four of the five events, in the order they were queued; the fifth is the one that went to
    // Adjust.
    EXPECT_EQ(AmplitudeEventNames(),
              (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "first_event",
                                        "INSTALL_PARAMETERS_RECEIVED"}));
    EXPECT_EQ(StoredQueueLength(), 0u);
    EXPECT_FALSE(module.IsDraining());
    // Install parameters join the user properties at sending, also of events that waited.
    const auto& waited = Amplitude::Instance().Events()[2];
    ASSERT_NE(waited.userProperties.Find("adjust_network_init"), nullptr);
    EXPECT_EQ(std::get<std::string>(*waited.userProperties.Find("adjust_network_init")), "organic");
    // It is the third of five events to leave, so two remain.
    EXPECT_TRUE(log.Contains("Track Pending Event: first_event :: Remaining: 2"));

    tracker->Report("later_event", nullptr);
    // No frame is run in between: with the queue empty, the event goes straight to the client.
    EXPECT_EQ(AmplitudeEventNames().back(), "later_event");
}

TEST_F(AnalyticsModuleTest, PendingEventsOfAnEarlierRunLeaveBeforeTheNewRunsEvents) {
    UseSettings({tracker});
    (void)StartModule();
    tracker->Report("old_event", nullptr);
    DeliverAttributionFromAnotherThread(Attribution("organic"));
    ASSERT_TRUE(
        RunUntil([] { return AnalyticsModule::Instance()->installParameters().haveBeenReceived(); }, 10));
    const std::size_t leftPending = AnalyticsModule::Instance()->PendingEvents().Count();
    // The rest of the test needs events left over from this run, so it stops here if the queue has
    // already drained.
    ASSERT_GT(leftPending, 0u);
    KillAndRestart();

    auto nextTracker = std::make_shared<RecordingTracker>();
    UseSettings({nextTracker});
    engine::Task<> startUp = AnalyticsModule::Initialize();
    // The parameters were received in the earlier run: the wait ends at once.
    EXPECT_TRUE(startUp.IsCompleted() || RunUntil([&] { return startUp.IsCompleted(); }, 5));
    // The count is the one noted before the restart, so the queue was read back from the store in
    // full.
    EXPECT_TRUE(log.Contains("Pending events? " + std::to_string(leftPending) +
                             "\nhave install parameters been received? True"));
    nextTracker->Report("new_event", nullptr);
    ASSERT_TRUE(RunUntil([] { return AnalyticsModule::Instance()->PendingEvents().Count() == 0; }));

    const std::vector<std::string> names = AmplitudeEventNames();
    const auto old = std::find(names.begin(), names.end(), "old_event");
    // This run's session start, the last one.
    const auto started = std::find(names.rbegin(), names.rend(), "LAUNCH_SESSION_STARTED").base() - 1;
    const auto fresh = std::find(names.begin(), names.end(), "new_event");
    ASSERT_NE(old, names.end());
    // All three iterators point into the same vector, so comparing them compares the positions in
    // which the events were sent.
    EXPECT_LT(old, started);
    EXPECT_LT(started, fresh);
    // The killed run's session completes at the next start.
    EXPECT_NE(std::find(names.begin(), names.end(), "LAUNCH_SESSION_COMPLETED"), names.end());
    nextTracker->Report("at_once", nullptr);
    EXPECT_EQ(AmplitudeEventNames().back(), "at_once");
}

TEST_F(AnalyticsModuleTest, AnEventWithoutASessionWaitsForTheFirstEventWithOne) {
    UseSettings({tracker});
    (void)StartReady();
    // Closes the session while the module goes on running, which leaves the next event without
    // one.
    sessionTracker->OnApplicationQuit();
    const AnalyticsDictionary data{{"score", 3}};
    tracker->Report("early", &data);
    // The event is kept in a list of its own, apart from the pending queue, and the last event
    // sent is still the end of the old session.
    EXPECT_EQ(AnalyticsModule::Instance()->EventsBeforeSession().size(), 1u);
    EXPECT_EQ(AmplitudeEventNames().back(), "LAUNCH_SESSION_COMPLETED");

    sessionTracker->StartSession();
    const std::vector<std::string> names = AmplitudeEventNames();
    ASSERT_GE(names.size(), 2u);
    // The start of the session goes out first and the held event right after it, so the event
    // belongs to a session that has already been announced.
    EXPECT_EQ(names[names.size() - 2], "LAUNCH_SESSION_STARTED");
    EXPECT_EQ(names.back(), "early");
    EXPECT_EQ(Amplitude::Instance().Events().back().eventProperties, data);
    EXPECT_TRUE(AnalyticsModule::Instance()->EventsBeforeSession().empty());
}

TEST_F(AnalyticsModuleTest, PauseChangesAreHandledOnceAndControlledInterruptionsKeepTheSession) {
    UseSettings({tracker});
    (void)StartReady();
    AnalyticsModule& module = *AnalyticsModule::Instance();
    const int uploads = Amplitude::Instance().UploadCount();

    module.OnApplicationPause(true);
    // The state has not changed, so this call does nothing: the tracker notes one pause and there
    // is one upload.
    module.OnApplicationPause(true);
    EXPECT_EQ(tracker->pauses, std::vector<bool>{true});
    EXPECT_EQ(Amplitude::Instance().UploadCount(), uploads + 1);
    EXPECT_TRUE(sessionTracker->userData().hasPausedTime);
    module.OnApplicationPause(false);

    // From here on the tracker reports the interruption as controlled.
    tracker->interruptionToken.isActive = true;
    const std::int64_t pausedAt = sessionTracker->userData().pauseSessionDateTime;
    const int sessions = sessionTracker->userData().sessionCount;
    // The clock moves on so that a newly written pause time would differ from the noted one, and a
    // long absence has its chance to start a new session.
    Harness().Clock().Advance(1000.0);
    module.OnApplicationPause(true);
    module.OnApplicationPause(false);
    // Trackers are still told about both changes. What a controlled interruption leaves out is the
    // upload, the pause time and a new session, as the next checks show.
    EXPECT_EQ(tracker->pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Amplitude::Instance().UploadCount(), uploads + 1);
    EXPECT_EQ(sessionTracker->userData().pauseSessionDateTime, pausedAt);
    EXPECT_EQ(sessionTracker->userData().sessionCount, sessions);
    EXPECT_TRUE(log.Contains("OnApplicationPause(True): isControlledInterruption = True"));
}

TEST_F(AnalyticsModuleTest, RevenueGoesToProductAnalyticsAtOnceEvenWhileEventsWait) {
    UseSettings({tracker});
    (void)StartModule();
    // The start-up is still waiting for its attribution, yet the revenue is at the client without
    // a single frame being run.
    tracker->Revenue("gem_pack", 2, 4.99);
    ASSERT_EQ(Amplitude::Instance().Revenues().size(), 1u);
    EXPECT_EQ(Amplitude::Instance().Revenues()[0].productId, "gem_pack");
    EXPECT_EQ(Amplitude::Instance().Revenues()[0].quantity, 2);
    EXPECT_DOUBLE_EQ(Amplitude::Instance().Revenues()[0].price, 4.99);
    EXPECT_EQ(log.CountContaining("TrackRevenue [gem_pack]:\nQuantity: 2\nPrice in USD: 4.99"), 2);
    EXPECT_TRUE(Adjust::State().events.empty());
}

TEST_F(AnalyticsModuleTest, TrackersAddingTheSameKeyKeepTheFirstValueAndTheEventWithAnError) {
    // Both trackers add the key 'same', and 'extra_same' to the event data, so each event meets
    // the clash twice over.
    UseSettings(
        {std::make_shared<RecordingTracker>(0, "same"), std::make_shared<RecordingTracker>(1, "same")});
    engine::Task<> startUp = StartModule();
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_TRUE(log.Contains(
        "The event LAUNCH_SESSION_STARTED has the user property 'same' twice: the first value is kept"));
    EXPECT_TRUE(log.Contains("The event LAUNCH_SESSION_STARTED has the event data 'extra_same' twice"));
    const auto& pending = AnalyticsModule::Instance()->PendingEvents().Records();
    // The clash costs no event: LAUNCH_FIRST_TIME and LAUNCH_SESSION_STARTED are both queued.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].eventName, "LAUNCH_SESSION_STARTED");
    EXPECT_EQ(std::get<std::string>(*pending[1].UserData().Find("same")), "from same");
}

TEST_F(AnalyticsModuleTest, StartUpWithoutASessionTrackerIsLoggedAndStillCompletes) {
    auto settings = UseSettings();
    // Replaces the whole list, so the recording tracker is the only one left and no session
    // tracker can be found.
    settings->trackers = {tracker};
    engine::Task<> startUp = AnalyticsModule::Initialize();
    ASSERT_TRUE(RunUntil([&] { return startUp.IsCompleted(); }, 10));
    // The error is logged and not thrown, so code awaiting the start-up goes on. The module stays
    // uninitialized.
    EXPECT_TRUE(startUp.IsCompletedSuccessfully());
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    EXPECT_TRUE(log.Contains("list no AnalyticsModuleTracker"));

    // Emptied so that the single entry expected below can come only from the call that follows.
    log.Clear();
    EXPECT_TRUE(AnalyticsModule::GetAllUserData().Empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Analytics Module needs to be initialized!");
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

TEST_F(AnalyticsModuleTest, UserDataListsEveryTrackersPropertiesAndTheInstallParameters) {
    UseSettings({std::make_shared<RecordingTracker>(0, "mine")});
    (void)StartReady();
    EXPECT_EQ(std::get<std::int32_t>(*AnalyticsModule::GetUserData("session")), 1);
    EXPECT_EQ(std::get<std::string>(*AnalyticsModule::GetUserData("mine")), "from mine");
    EXPECT_EQ(std::get<std::string>(*AnalyticsModule::GetUserData("adjust_network_act")), "organic");
    EXPECT_FALSE(AnalyticsModule::GetUserData("missing").has_value());
    EXPECT_TRUE(log.Contains("Not found value for key: missing"));

    // A second call does not start the module again; it logs that it is already running.
    engine::Task<> again = AnalyticsModule::Initialize();
    EXPECT_TRUE(log.Contains("Analytics Module was already initialized!"));
}

TEST_F(AnalyticsModuleTest, AdvertiserIdsAreCollectedOnlyWithARealIdentifier) {
    // A platform that answers at once, with or without an identifier.
    class Platform final : public services::AdvertisingIdPlatform::IProvider {
    public:
        explicit Platform(std::string id) : _id(std::move(id)) {}
        bool Request(services::AdvertisingIdPlatform::Callback callback) override {
            // Called before Request returns, so the identifier is known during the start-up and no
            // frames have to be run for it.
            callback(_id, true, "");
            return true;
        }

    private:
        std::string _id;
    };
    for (const char* id : {"00000000-0000-0000-0000-000000000000", "38400000-8cf0-11bd-b23e-10b96e40000d"}) {
        services::AdvertisingIdPlatform::SetProvider(std::make_shared<Platform>(id));
        // Removes the identifier stored by an earlier round, so that each round works with the one
        // from its own provider.
        engine::PlayerPrefs::DeleteKey("CACHED ADVERTISING IDENTIFIER");
        UseSettings({tracker});
        (void)StartModule();
        // The expected value comes from the first character of the id: '0' gives false for the
        // first one and '3' gives true for the second.
        EXPECT_EQ(ServiceClients::FB::State().advertiserIDCollectionEnabled, id[0] != '0') << id;
        // Ends this round's module. Without it the next StartModule would find one already
        // initialized.
        KillAndRestart();
    }
}

TEST_F(AnalyticsModuleTest, QuitCompletesTheSessionAndUploads) {
    UseSettings({tracker});
    (void)StartReady();
    const int uploads = Amplitude::Instance().UploadCount();
    Harness().Clock().Advance(42.0);
    AnalyticsModule::Instance()->OnApplicationQuit();
    const auto& completed = Amplitude::Instance().Events().back();
    EXPECT_EQ(completed.name, "LAUNCH_SESSION_COMPLETED");
    // At least 42 and not exactly 42, because the time run during the start-up belongs to the
    // session as well.
    EXPECT_GE(std::get<double>(*completed.eventProperties.Find("session_time")), 42.0);
    EXPECT_FALSE(sessionTracker->hasOpenSession());
    EXPECT_EQ(Amplitude::Instance().UploadCount(), uploads + 1);
}

TEST_F(AnalyticsModuleTest,
       WithoutTheAttributionServiceEveryStartWaitsTheWholeTimeAndSendsNoInstallParameters) {
    auto settings = UseSettings({tracker});
    settings->enableAdjust = false;
    const double started = Harness().Runtime().GameTime();
    engine::Task<> startUp = StartModule();
    ASSERT_TRUE(FinishStartUp(startUp));
    // The wait is 60 seconds long and is polled once a second, so it may end up to a second late;
    // the tolerance of 1.1 allows for that.
    EXPECT_NEAR(Harness().Runtime().GameTime() - started, 60.0, 1.1);
    EXPECT_FALSE(Adjust::State().config.has_value());
    ASSERT_TRUE(RunUntil([] { return AnalyticsModule::Instance()->PendingEvents().Count() == 0; }));
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(Amplitude::Instance().Events().empty());
    for (const auto& event : Amplitude::Instance().Events()) {
        EXPECT_EQ(event.userProperties.Find("adjust_network_init"), nullptr) << event.name;
    }
    // The wait ended by running out of time, which is recorded apart from having received the
    // parameters.
    EXPECT_TRUE(AnalyticsModule::Instance()->installParameters().hasTimedOut());
}

}  // namespace
}  // namespace services_test
