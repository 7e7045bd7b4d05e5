/*
 * Tests the adapters that stand between the analytics module and the Amplitude, Firebase and
 * Adjust clients. A test sets up the shared settings and tracker, sends events through an adapter
 * and then reads what the client recorded: names, converted parameters, revenue or configuration.
 * Work that finishes later, such as the Firebase dependency check or an attribution change, takes
 * effect only when the harness runs frames, so those tests advance it before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ServicesFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Objects.h"
#include "services/analytics/adapters/AdjustAdapter.h"
#include "services/analytics/adapters/AmplitudeAdapter.h"
#include "services/analytics/adapters/FirebaseAdapter.h"
#include "services/clients/Adjust.h"
#include "services/clients/Amplitude.h"
#include "services/clients/Firebase.h"

namespace services_test {
namespace {

using ServiceClients::Adjust;
using ServiceClients::Amplitude;
using ServiceClients::DependencyStatus;
using ServiceClients::FirebaseAnalytics;
using ServiceClients::FirebaseApp;
using ServiceClients::Parameter;

class AdaptersTest : public ServicesFixture {
protected:
    AdaptersTest() {
        settings = std::make_shared<AnalyticsModuleSettings>();
        tracker = std::make_shared<AnalyticsModuleTracker>();
    }
    // The day is written to the shared tracker before the adapter is built from it. A second call
    // therefore changes the day on that same tracker; the adapters do not each have a day of their
    // own.
    std::unique_ptr<AdjustAdapter> MakeAdjust(int daysAfterInstall) {
        tracker->userData().daysAfterInstall = daysAfterInstall;
        return std::make_unique<AdjustAdapter>(settings, tracker);
    }
    std::vector<std::string> FirebaseNames() const {
        std::vector<std::string> names;
        for (const auto& event : FirebaseAnalytics::Events()) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<AnalyticsModuleSettings> settings;
    std::shared_ptr<AnalyticsModuleTracker> tracker;
};

TEST_F(AdaptersTest, ProductAnalyticsGetsNegatedTrackingOptionsAndWholeUserPropertiesPerEvent) {
    settings->trackCity = false;
    settings->trackCarrier = true;
    AmplitudeAdapter adapter;
    adapter.Initialize(*settings, "");
    const AnalyticsDictionary& options = Amplitude::Instance().TrackingOptions();
    // The settings say what to track and the client is told what to disable, so each value is
    // turned round: trackCity = false arrives as disableCity = true.
    EXPECT_EQ(std::get<bool>(*options.Find("disableCity")), true);
    EXPECT_EQ(std::get<bool>(*options.Find("disableCarrier")), false);
    EXPECT_EQ(std::get<bool>(*options.Find("disableADID")), false);
    EXPECT_EQ(options.Count(), 7u);
    // The list is compared in order, so logging has to be set before init and the tracking options
    // after it.
    EXPECT_EQ(Amplitude::Instance().Calls(),
              (std::vector<std::string>{"setLogging", "init", "setTrackingOptions"}));  // no user id given

    adapter.TrackEvent("one", {}, AnalyticsDictionary{{"a", 1}, {"b", 2}});
    adapter.TrackEvent("two", {}, AnalyticsDictionary{{"c", 3}});
    // The second event carries c alone: a and b from the first one are replaced and not merged.
    EXPECT_EQ(Amplitude::Instance().Events().back().userProperties, (AnalyticsDictionary{{"c", 3}}));
}

TEST_F(AdaptersTest, AppAnalyticsParametersUseUnderscoresForBlanksAndNumbersWhereTheTextReadsAsOne) {
    const AnalyticsDictionary data{{"level number", std::string("12")},
                                   {"code", std::string("12a")},
                                   {"price", 4.99},
                                   {"won", true},
                                   {"nothing", std::monostate{}}};
    // Numeric text becomes a number only if all of it reads as one: "12" turns into 12.0, while
    // "12a" stays text. A bool is sent as the text True, and an empty value as a marker text, so
    // its key is not lost. The order of the entries is kept.
    EXPECT_EQ(FirebaseAdapter::ToParameters(&data),
              (std::vector<Parameter>{{"level_number", 12.0},
                                      {"code", std::string("12a")},
                                      {"price", 4.99},
                                      {"won", std::string("True")},
                                      {"nothing", std::string("__ANALYTICS_MODULE_NULL_VALUE")}}));
    // A null dictionary is a valid way to say that an event has no parameters.
    EXPECT_TRUE(FirebaseAdapter::ToParameters(nullptr).empty());
}

TEST_F(AdaptersTest, AppAnalyticsEventsWaitForTheDependencyCheckAndAreDroppedAfterItFails) {
    settings->enableFirebaseAndroid = true;
    // Keeps the next dependency check open until the test sets its result, so events can be
    // tracked while the answer is still unknown.
    auto check = FirebaseApp::HoldNextDependencyCheck();
    FirebaseAdapter adapter;
    adapter.Initialize(*settings);
    adapter.TrackEvent("first", nullptr);
    adapter.TrackEvent("second", nullptr);
    Harness().RunFrames(3);
    EXPECT_TRUE(FirebaseAnalytics::Events().empty());
    check.SetResult(DependencyStatus::Available);
    adapter.TrackEvent("third", nullptr);  // still waiting: the answer reaches the main thread next frame
    // These frames bring the answer to the adapter, which sends the three waiting events in the
    // order they were tracked. The fourth then follows them without having to wait.
    Harness().RunFrames(2);
    adapter.TrackEvent("fourth", nullptr);
    EXPECT_EQ(FirebaseNames(), (std::vector<std::string>{"first", "second", "third", "fourth"}));

    // Set before the next adapter is initialized, because its own check reads this status.
    FirebaseApp::SetDependencyStatus(DependencyStatus::UnavailableOther);
    FirebaseAdapter failing;
    failing.Initialize(*settings);
    Harness().RunFrames(2);
    failing.TrackEvent("lost", nullptr);
    // Still the four names from before: after a failed check an event is dropped, not kept for
    // later.
    EXPECT_EQ(FirebaseNames().size(), 4u);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableOther"));

    settings->enableFirebaseAndroid = false;
    FirebaseAdapter disabled;
    disabled.Initialize(*settings);
    disabled.TrackEvent("ignored", nullptr);
    EXPECT_TRUE(
        log.Contains("Trying to log events to Firebase, but Firebase is disabled! :: Event: ignored"));
}

TEST_F(AdaptersTest, ProgressionEventsGoOutOncePerInstallationAndOnlyInTheFirstThreeDays) {
    {
        // This adapter is destroyed at the end of the block, so the ones below can know about the
        // sent event only through PlayerPrefs.
        auto adapter = MakeAdjust(1);
        adapter->TrackEvent("D3PROGRESSION_TOP_5", {});
        adapter->TrackEvent("D3PROGRESSION_TOP_5", {});
        adapter->TrackEvent("ordinary", {});
        adapter->TrackEvent("ordinary", {});
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("PROGRESSION_EVENTS_TRACKED_KEY"),
              R"({"list":["D3PROGRESSION_TOP_5"]})");
    auto later = MakeAdjust(4);
    later->TrackEvent("D3PROGRESSION_TOP_5", {});
    // This name was not sent before, so its absence from the result comes from the day alone: day
    // 4 is too late.
    later->TrackEvent("D3PROGRESSION_TOP_20", {});
    later->TrackEvent("ordinary", {});
    // Day 2 is within the allowed days again, so here it is the stored list that holds the event
    // back.
    auto again = MakeAdjust(2);
    again->TrackEvent("D3PROGRESSION_TOP_5", {});  // already sent, read back from the store

    std::vector<std::string> tokens;
    for (const auto& tracked : Adjust::State().events) tokens.push_back(tracked.event.eventToken);
    // The progression event appears once. The ordinary one appears three times, twice from the
    // first adapter and once from the one on day 4, as neither limit applies to it.
    EXPECT_EQ(tokens, (std::vector<std::string>{"D3PROGRESSION_TOP_5", "ordinary", "ordinary", "ordinary"}));
}

TEST_F(AdaptersTest, RevenueParametersBecomeTheAttributionEventsRevenue) {
    auto adapter = MakeAdjust(0);
    adapter->TrackEvent("purchase", AnalyticsDictionary{{"price", 4.99},
                                                        {"currency", std::string("EUR")},
                                                        {"transactionId", std::string("t-1")},
                                                        {"level", 3},
                                                        {"note", std::monostate{}}});
    // A price that waited in the pending queue comes back as text.
    adapter->TrackEvent("queued_purchase", AnalyticsDictionary{{"price", std::string("1.5")},
                                                               {"currency", std::string("USD")},
                                                               {"transactionId", std::string("t-2")}});
    // A price without a currency cannot become revenue. The adapter throws before anything reaches
    // the client, which is why two events are expected below and not three.
    EXPECT_THROW(adapter->TrackEvent(
                     "broken", AnalyticsDictionary{{"price", 2.0}, {"transactionId", std::string("t")}}),
                 std::invalid_argument);

    const auto& events = Adjust::State().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event.revenue, 4.99);
    EXPECT_EQ(events[0].event.currency, "EUR");
    EXPECT_EQ(events[0].event.transactionId, "t-1");
    // Price, currency and transaction id have moved into fields of the event. What remains goes
    // along as text, the number 3 as "3" and an empty value as "null".
    EXPECT_EQ(events[0].event.callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"level", "3"}, {"note", "null"}}));
    EXPECT_EQ(events[1].event.revenue, 1.5);
}

TEST_F(AdaptersTest, AttributionChangesFromAnotherThreadReachTheHandlerOnTheMainThreadAfterTheDelay) {
    settings->simulateDelayForInstallParameters = 2.0f;
    auto adapter = MakeAdjust(0);
    std::vector<std::string> handled;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The handler appends to the vector without a lock, which is sound only because it runs on the
    // main thread; the first check in it holds the adapter to that.
    adapter->Initialize([&](const ServiceClients::AdjustAttribution& attribution) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        handled.push_back(attribution.network);
    });

    ASSERT_NE(engine::FindGameObject("Adjust"), nullptr);
    const auto& config = *Adjust::State().config;
    EXPECT_EQ(config.urlStrategy, "india");
    EXPECT_TRUE(config.needsCost && config.sendInBackground && config.eventBufferingEnabled);
    EXPECT_EQ(config.logLevel, ServiceClients::AdjustLogLevel::Verbose);
    EXPECT_EQ(config.attributionSceneObjectName, "Adjust");

    // The callback is taken here and captured by value, so the other thread works on its own copy.
    auto callback = Adjust::AttributionCallback();
    // Two changes before the loop has handled the first: neither is lost.
    std::thread([callback] {
        callback(Attribution("first"));
        callback(Attribution("second"));
    }).join();
    // 1.5 seconds is less than the delay of 2.0, so nothing may have been handled yet.
    Harness().RunSeconds(1.5);
    EXPECT_TRUE(handled.empty());
    ASSERT_TRUE(RunUntil([&] { return handled.size() == 2; }, 5 * 60));
    EXPECT_EQ(handled, (std::vector<std::string>{"first", "second"}));

    // A change reported after the first two were handled still arrives, so the adapter goes on
    // listening.
    Adjust::ReportAttributionChanged(Attribution("third"));
    ASSERT_TRUE(RunUntil([&] { return handled.size() == 3; }, 5 * 60));
}

TEST_F(AdaptersTest, WithTheAttributionServiceOffItsClientIsNeverStarted) {
    settings->enableAdjust = false;
    auto adapter = MakeAdjust(0);
    adapter->Initialize([](const ServiceClients::AdjustAttribution&) {});
    EXPECT_EQ(engine::FindGameObject("Adjust"), nullptr);
    EXPECT_FALSE(Adjust::State().config.has_value());
    adapter->TrackEvent("handed_over", {});
    // The adapter still passes the event on. It is the client, which was not started, that records
    // it as not accepted.
    ASSERT_EQ(Adjust::State().events.size(), 1u);
    EXPECT_FALSE(Adjust::State().events[0].accepted);
}

}  // namespace
}  // namespace services_test
