/*
 * Checks which analytics state lasts in PlayerPrefs: the queue of events still to be tracked, the
 * user record and the install parameters, and also the settings that ship with the module. The
 * record tests load an object, change it or its stored text, and then judge either the stored JSON
 * or a second loaded copy. Restart() stands between writing and reading where a new run matters.
 * Stored keys and values are spelled out, so renaming a field or key in the services fails here.
 * Log messages are compared as well, and log.Clear() keeps those of one case from satisfying the
 * next.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/analytics/AnalyticsUserData.h"
#include "services/analytics/InstallParameters.h"
#include "services/analytics/TrackEventCacheDataQueue.h"
#include "services/analytics/UserDataLoader.h"

namespace services_test {
namespace {

using engine::PlayerPrefs;

class AnalyticsRecordsTest : public ServicesFixture {};

// Types do not survive storage: 12 goes in as a number and comes back as the text "12", so readers
// of a reloaded event must expect strings.
TEST_F(AnalyticsRecordsTest, PendingQueueKeepsValuesAsTextAndMissingOnesAsNothingAcrossRuns) {
    {
        // The block ends this queue's life before the restart, so the second half can see only
        // what Save() wrote.
        TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
        const AnalyticsDictionary data{
            {"level", 12}, {"ratio", 0.25}, {"won", true}, {"bad value", std::monostate{}}};
        const AnalyticsDictionary user{{"name", std::string("ann")}};
        queue.Enqueue("level_done", &data, &user, ETrackingEndpoint::FIREBASE);
        // Null dictionaries are accepted. After the restart this event must give an empty
        // EventData(), not fail.
        queue.Enqueue("no_data", nullptr, nullptr, ETrackingEndpoint::ADJUST);
        queue.Save();
    }
    const auto stored = engine::JsonRecord::Parse(PlayerPrefs::GetString("Analytics_Events_To_Track"));
    // The values follow the order of the entries above. true is written as "True" with a capital,
    // and an entry without a value becomes a marker text, so that its key still has a partner in
    // the list.
    EXPECT_EQ(stored.at("m_data")[0].at("m_eventDataValues"),
              engine::JsonDocument({"12", "0.25", "True", "__ANALYTICS_MODULE_NULL_VALUE"}));
    // The endpoint is stored as its number, here 2 for FIREBASE. Renumbering the enum would send
    // events from an already stored queue to another endpoint.
    EXPECT_EQ(stored.at("m_data")[0].at("endPoint"), 2);
    Restart();

    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(queue.Count(), 2u);
    const TrackEventCacheData& first = queue.Dequeue();
    EXPECT_EQ(first.eventName, "level_done");
    EXPECT_EQ(first.endPoint, ETrackingEndpoint::FIREBASE);
    const AnalyticsDictionary back = first.EventData();
    EXPECT_EQ(std::get<std::string>(*back.Find("level")), "12");
    EXPECT_EQ(std::get<std::string>(*back.Find("won")), "True");
    // The marker text is turned back into "nothing" on reading. The key itself is still found, or
    // Find() would have no value to dereference.
    EXPECT_TRUE(IsNothing(*back.Find("bad value")));
    EXPECT_EQ(std::get<std::string>(*first.UserData().Find("name")), "ann");
    const TrackEventCacheData& second = queue.Dequeue();
    EXPECT_TRUE(second.EventData().Empty());
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(AnalyticsRecordsTest, PendingQueueReadsTheOlderKeysAndStartsAnewFromDamagedText) {
    // The text uses names without the "m_" prefix inside the event. Load() must accept them as
    // well as the prefixed names that Save() writes.
    PlayerPrefs::SetString(
        "Analytics_Events_To_Track",
        R"({"m_data":[{"eventName":"e","eventDataKeys":["k"],"eventDataValues":["v"],"endPoint":3}]})");
    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_EQ(std::get<std::string>(*queue.Records()[0].EventData().Find("k")), "v");
    queue.Save();
    // One load and save converts the text: the prefixed name is there although the stored input
    // did not have it.
    EXPECT_EQ(engine::JsonRecord::Parse(PlayerPrefs::GetString("Analytics_Events_To_Track"))
                  .at("m_data")[0]
                  .count("m_eventDataKeys"),
              1u);

    // Two kinds of damage: text that is no JSON at all, and valid JSON whose eventName is a
    // number. Both must end in an empty queue and a log entry, not in an exception.
    for (const char* damaged : {"{not json", R"({"m_data":[{"eventName":5}]})"}) {
        PlayerPrefs::SetString("Analytics_Events_To_Track", damaged);
        log.Clear();
        EXPECT_EQ(TrackEventCacheDataQueue::Load().Count(), 0u) << damaged;
        EXPECT_TRUE(log.Contains("Saved data is corrupted, creating new Queue")) << damaged;
    }
}

TEST_F(AnalyticsRecordsTest, PendingQueueKeepsTheNewestEventsWhenFullAndSavesOnlyWhatChanged) {
    constexpr std::size_t Limit = TrackEventCacheDataQueue::MaxPending;
    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
    EXPECT_FALSE(queue.SaveIfChanged());
    // With a limit of 1000, i runs from 0 to 1002. The last three calls push out events 0, 1 and
    // 2, which leaves "event 3" at the front.
    for (std::size_t i = 0; i < Limit + 3; ++i) {
        queue.Enqueue("event " + std::to_string(i), nullptr, nullptr, ETrackingEndpoint::AMPLITUDE);
    }
    EXPECT_EQ(queue.Count(), Limit);
    EXPECT_EQ(queue.Records().front().eventName, "event 3");
    EXPECT_TRUE(log.Contains("The pending queue is full (1000 events): dropped the oldest, event 2"));
    // The first call has changes to write and returns true. The second finds nothing new and
    // returns false.
    EXPECT_TRUE(queue.SaveIfChanged());
    EXPECT_FALSE(queue.SaveIfChanged());

    // A queue stored longer (by an older build) keeps its newest events too.
    auto stored = engine::JsonRecord::Parse(PlayerPrefs::GetString("Analytics_Events_To_Track"));
    // The stored list holds events 3 to 1002. One more entry makes 1001, so Load() must drop event
    // 3 and start at event 4.
    stored.at("m_data").push_back(stored.at("m_data")[0]);
    stored.at("m_data").back()["eventName"] = "newest";
    PlayerPrefs::SetString("Analytics_Events_To_Track", engine::JsonRecord::Dump(stored));
    TrackEventCacheDataQueue reloaded = TrackEventCacheDataQueue::Load();
    EXPECT_EQ(reloaded.Count(), Limit);
    EXPECT_EQ(reloaded.Records().front().eventName, "event 4");
    EXPECT_EQ(reloaded.Records().back().eventName, "newest");
}

TEST_F(AnalyticsRecordsTest, LoaderKeepsAValidRecordAndReplacesAMissingDamagedOrInvalidOne) {
    // Nothing is stored yet, so the loader makes a record and stores it at once: the key exists
    // before the test calls Save().
    auto made = UserDataLoader::Load<AnalyticsUserData>("AnalyticsModule_User_Data");
    EXPECT_TRUE(log.Contains("Creating new user (AnalyticsModule_User_Data)"));
    EXPECT_TRUE(PlayerPrefs::HasKey("AnalyticsModule_User_Data"));
    made->sessionCount = 7;
    made->Save();
    EXPECT_EQ(UserDataLoader::Load<AnalyticsUserData>("AnalyticsModule_User_Data")->sessionCount, 7);

    struct Case {
        const char* stored;
        const char* error;
    };
    // A record that parses but does not pass validation. It is a copy of the saved one with only
    // appVersion emptied, so nothing else can be the cause of its refusal. The string must outlive
    // the loop below, which keeps a pointer into it.
    const std::string invalid = [&] {
        AnalyticsUserData record = *made;
        record.appVersion.clear();
        return record.ToJson();
    }();
    for (const Case& c : {Case{"][", "Old user, but serialization failed!"},
                          Case{invalid.c_str(), "Old user, but data is not valid!\nuserData: [UserData]"}}) {
        PlayerPrefs::SetString("AnalyticsModule_User_Data", c.stored);
        log.Clear();
        auto replaced = UserDataLoader::Load<AnalyticsUserData>("AnalyticsModule_User_Data");
        EXPECT_TRUE(log.Contains(c.error)) << c.error;
        // The invalid record carried a sessionCount of 7. Reading 0 shows that the whole record is
        // replaced, not just the bad field.
        EXPECT_EQ(replaced->sessionCount, 0);
        EXPECT_TRUE(replaced->isNewUser);
    }
    // The log was last cleared before the final case, so this finds the reason only while the
    // invalid record stays last in the list.
    EXPECT_TRUE(log.Contains("appVersion is invalid"));
}

TEST_F(AnalyticsRecordsTest, RecordsShowIdentifiersOnlyRedactedInTheLog) {
    auto record = UserDataLoader::Load<AnalyticsUserData>("AnalyticsModule_User_Data");
    record->idfa_gaid = "38400000-8cf0-11bd-b23e-10b96e40000d";
    const std::string shown = record->ToString();
    EXPECT_EQ(shown.find(record->deviceId), std::string::npos);
    EXPECT_EQ(shown.find(record->idfa_gaid), std::string::npos);
    // The first four characters stay and the rest becomes four stars, so "38400000-..." is shown
    // as "3840****".
    EXPECT_NE(shown.find("3840****"), std::string::npos);
}

TEST_F(AnalyticsRecordsTest, InstallParametersKeepTheFirstAndTheLatestAttribution) {
    auto parameters = UserDataLoader::Load<InstallParameters>(InstallParameters::PlayerPrefsKey);
    AnalyticsDictionary before;
    parameters->Populate(before);
    // Before an attribution has come, Populate() adds nothing, not even empty entries.
    EXPECT_TRUE(before.Empty());

    parameters->UpdateWithAdjustAttribution(Attribution("organic"));
    AnalyticsDictionary once;
    parameters->Populate(once);
    // The first attribution fills both the "init" and the "act" record: 2 * 8 = 16 properties.
    EXPECT_EQ(once.Count(), 16u);  // eight per record, no cost
    EXPECT_EQ(parameters->m_simulatedAppsFlyerConversionData.media_source, "organic");

    parameters->UpdateWithAdjustAttribution(Attribution("paid", 0.5));
    AnalyticsDictionary twice;
    parameters->Populate(twice);
    // The second attribution replaces only the "act" record. Its cost adds three properties there,
    // 8 + 3 = 11, while the "init" record keeps its 8 and gets no cost.
    EXPECT_EQ(twice.Count(), 8u + 11u);
    EXPECT_EQ(std::get<std::string>(*twice.Find("adjust_network_init")), "organic");
    EXPECT_EQ(std::get<std::string>(*twice.Find("adjust_network_act")), "paid");
    EXPECT_DOUBLE_EQ(std::get<double>(*twice.Find("adjust_costAmount_act")), 0.5);
    EXPECT_EQ(twice.Find("adjust_costAmount_init"), nullptr);

    // The test never calls Save() on the parameters, so finding them here shows that they were
    // stored along the way.
    auto reloaded = UserDataLoader::Load<InstallParameters>(InstallParameters::PlayerPrefsKey);
    EXPECT_TRUE(reloaded->haveBeenReceived());
    EXPECT_EQ(reloaded->m_adjustAct.network, "paid");
}

TEST_F(AnalyticsRecordsTest, StoredConversionDataJoinsTheUserPropertiesInItsOlderForm) {
    // The text mixes a key list without the "m_" prefix and a value list with it; each name is
    // accepted on its own. Keys and values pair up by position, so "af_ad" gets the marker and
    // must come back as present but without a value.
    PlayerPrefs::SetString("Analytics_Conversion_Data",
                           R"({"cachedConversionDataKeys":["media_source","af_ad"],)"
                           R"("m_cachedConversionDataValues":["ads","__ANALYTICS_MODULE_NULL_VALUE"]})");
    auto parameters = UserDataLoader::Load<InstallParameters>(InstallParameters::PlayerPrefsKey);
    ASSERT_TRUE(parameters->m_appsFlyerConversionData.exists);
    parameters->UpdateWithAdjustAttribution(Attribution("organic"));
    AnalyticsDictionary properties;
    parameters->Populate(properties);
    EXPECT_EQ(std::get<std::string>(*properties.Find("media_source")), "ads");
    EXPECT_TRUE(IsNothing(*properties.Find("af_ad")));
    // The simulated values are derived only without stored conversion data.
    EXPECT_TRUE(parameters->m_simulatedAppsFlyerConversionData.media_source.empty());
}

TEST_F(AnalyticsRecordsTest, WaitForInstallParametersPollsEverySecondAndEndsAtOnceWhenTheyCame) {
    auto parameters = std::make_shared<InstallParameters>();
    engine::Task<> waiting = InstallParameters::WaitUntilCanBeSent(parameters, 5.0f);
    // At 2.5 seconds the parameters have not come and the limit of 5 seconds has not passed, so
    // the wait must still be open.
    Harness().RunSeconds(2.5);
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(parameters->canBeSent());
    parameters->m_haveBeenReceived = true;
    ASSERT_TRUE(RunUntil([&] { return waiting.IsCompleted(); }, 70));
    // Polls come a second apart, so parameters that arrive at 2.5 seconds are noticed at about 3.
    // The bound of 3.6 leaves room for some frames but rules out waiting for the full 5 seconds.
    EXPECT_LT(Harness().Runtime().GameTime(), 3.6);
    // This is true although the parameters came before the limit, so it does not tell why the wait
    // ended.
    EXPECT_TRUE(parameters->hasTimedOut());

    auto received = std::make_shared<InstallParameters>();
    received->m_haveBeenReceived = true;
    // No frame runs between the call and the check: the task must already be complete when it is
    // returned.
    EXPECT_TRUE(InstallParameters::WaitUntilCanBeSent(received, 60.0f).IsCompleted());
}

TEST_F(AnalyticsRecordsTest, ShippedSettingsNameTheirTrackersAndCarryNoKeys) {
    auto settings = AnalyticsModuleSettings::Load();
    std::vector<std::string> names;
    for (const auto& tracker : settings->trackers) names.push_back(tracker->Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"AnalyticsModuleTracker", "AdjustTracker", "UserConsentTracker"}));
    // This compares pointers: a second Load() must hand out the same object, not an equal copy.
    EXPECT_EQ(settings, AnalyticsModuleSettings::Load());
    EXPECT_TRUE(settings->enableAdjust);
    std::vector<std::string> messages;
    EXPECT_FALSE(settings->IsValid(messages));
    // IsValid() collects all its messages instead of stopping at the first, and their order is
    // compared too.
    EXPECT_EQ(messages, (std::vector<std::string>{"Invalid Amplitude key.", "Invalid Facebook App Id.",
                                                  "Adjust app token cannot be empty",
                                                  "Missing Adjust Signature SDK File"}));
}

}  // namespace
}  // namespace services_test
