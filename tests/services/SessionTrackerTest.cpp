/*
 * Drives an AnalyticsModuleTracker directly, without starting the module, through session starts,
 * pauses, quits and simulated crashes on a virtual clock. An EventRecorder collects the reported
 * events, while the counters are read from the tracker's user data. NextRun restarts the runtime
 * on the same data folder, so a new tracker has only the stored record to go on, as after a real
 * relaunch. Leaving out OnApplicationQuit before it stands for a process that died. Two plain
 * tests at the end cover the device type and the calendar arithmetic these records use.
 */
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "ServicesFixture.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "services/common/DateTime.h"

namespace services_test {
namespace {

constexpr double Day = 86'400.0;
// 2026-01-01 00:00 UTC, where the virtual clock starts.
constexpr double NewYear = 1767225600.0;

class SessionTrackerTest : public ServicesFixture {
protected:
    // A fresh tracker and recorder for the current run.
    void NewRun(double utc) {
        // The clock is set first so that the tracker never sees the start time of the fresh
        // runtime.
        Harness().Clock().SetUtcNowUnixSeconds(utc);
        tracker = std::make_shared<AnalyticsModuleTracker>();
        recorder = std::make_unique<EventRecorder>();
    }
    // Ends the run (its recorder first) and begins the next at utc.
    void NextRun(double utc) {
        // The recorder unsubscribes in its destructor, which has to happen while the run it
        // subscribed in still exists.
        recorder.reset();
        Restart();
        NewRun(utc);
    }
    void Advance(double seconds) { Harness().Clock().Advance(seconds); }

    // Runs before the fixture's destructor ends the runtime, so the recorder can still
    // unsubscribe.
    ~SessionTrackerTest() override { recorder.reset(); }

    std::shared_ptr<AnalyticsModuleTracker> tracker;
    std::unique_ptr<EventRecorder> recorder;
};

TEST_F(SessionTrackerTest, FirstStartOfAFreshInstallationIsANewUsersFirstSessionOfItsDay) {
    NewRun(NewYear + 3600.0);
    tracker->StartSession();
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"}));
    // Index 1 is LAUNCH_SESSION_STARTED; the count is stored as a 32-bit integer and must be read
    // as exactly that type.
    EXPECT_EQ(recorder->Value<std::int32_t>(1, "session_during_day"), 1);
    EXPECT_EQ(recorder->reports[1].endPoint, ETrackingEndpoint::AMPLITUDE);

    const AnalyticsUserData& record = tracker->userData();
    EXPECT_EQ(record.sessionCount, 1);
    EXPECT_EQ(record.activeDaysAfterInstall, 0);
    EXPECT_EQ(record.daysAfterInstall, 0);
    // The flag is already cleared when StartSession returns; the LAUNCH_FIRST_TIME report is what
    // shows that the user was new.
    EXPECT_FALSE(record.isNewUser);
    EXPECT_TRUE(record.hasOpenSession);
    EXPECT_EQ(record.cohortDay, "2026-01-01");
    EXPECT_EQ(record.cohortWeekday, 4);  // a Thursday
    EXPECT_EQ(record.cohortWeekNumber, 1);
    EXPECT_EQ(record.appName, "reefpop");
    EXPECT_EQ(record.startVersion, "0.1.0");

    const auto stored =
        engine::JsonRecord::Parse(engine::PlayerPrefs::GetString("AnalyticsModule_User_Data"));
    EXPECT_EQ(stored.at("sessionCount"), 1);
    // Parsing keeps the order of the fields, so this also pins which one is written first.
    EXPECT_EQ(stored.begin().key(), "playerPrefsKey");
}

TEST_F(SessionTrackerTest, StartsOnLaterDaysCountActiveDaysAndDaysSinceInstall) {
    NewRun(NewYear);
    tracker->StartSession();
    tracker->OnApplicationQuit();
    // Three days after the install but the first start since then: days since install is 3, while
    // active days is only 1.
    NextRun(NewYear + 3 * Day + 5 * 3600.0);
    tracker->StartSession();
    EXPECT_EQ(recorder->Names(), std::vector<std::string>{"LAUNCH_SESSION_STARTED"});
    EXPECT_EQ(tracker->userData().activeDaysAfterInstall, 1);
    EXPECT_EQ(tracker->userData().sessionDuringDayCount, 1);
    EXPECT_EQ(tracker->daysAfterInstall(), 3);
    tracker->OnApplicationQuit();
    // Four hours later on the same day, the active days stay at 1, the day's sessions go from 1 to
    // 2 and the total reaches 3.
    NextRun(NewYear + 3 * Day + 9 * 3600.0);
    tracker->StartSession();
    EXPECT_EQ(tracker->userData().activeDaysAfterInstall, 1);
    EXPECT_EQ(tracker->userData().sessionDuringDayCount, 2);
    EXPECT_EQ(tracker->userData().sessionCount, 3);
}

TEST_F(SessionTrackerTest, ASessionLeftOpenEndsAtTheLastPauseEverStoredAtTheNextStart) {
    NewRun(NewYear);
    tracker->StartSession();
    Advance(10.0);
    tracker->PauseSession();
    Advance(20.0);
    tracker->ResumeSession();
    Advance(500.0);
    // The process dies without pausing again or quitting.
    NextRun(NewYear + 2 * 3600.0);
    // The pause was stored at 10 s, the resume came at 30 s and the last moment of the run was 530
    // s. The old session is closed with 10 s, since nothing later was stored as a pause.
    tracker->StartSession();
    ASSERT_EQ(recorder->Names(),
              (std::vector<std::string>{"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}));
    EXPECT_DOUBLE_EQ(recorder->Value<double>(0, "session_time"), 10.0);
    EXPECT_EQ(recorder->Value<std::int32_t>(0, "session_during_day"), 1);
    EXPECT_EQ(recorder->Value<std::int32_t>(1, "session_during_day"), 2);

    // That session never pauses: the stored pause is older than it, so it ends when it was last seen.
    Advance(50.0);
    // An event passing through stores the time last seen, here 50 s into the session; the 400 s
    // after it leave no trace and are not counted.
    tracker->OnBeforeTrackEvent("some_event");
    Advance(400.0);
    NextRun(NewYear + 4 * 3600.0);
    tracker->StartSession();
    ASSERT_EQ(recorder->Names().front(), "LAUNCH_SESSION_COMPLETED");
    EXPECT_DOUBLE_EQ(recorder->Value<double>(0, "session_time"), 50.0);
}

TEST_F(SessionTrackerTest, OnlyAPauseLongerThanTheLimitEndsTheSession) {
    struct Case {
        double pause;
        std::vector<std::string> events;
    };
    // The two cases sit one second either side of a limit of 300 s: the first resume continues the
    // session silently, the second closes it and opens another.
    for (const Case& c :
         {Case{299.0, {}}, Case{301.0, {"LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"}}}) {
        NextRun(NewYear);
        tracker->StartSession();
        Advance(5.0);
        tracker->PauseSession();
        Advance(c.pause);
        // Clears the reports of the start, which in the second round also finds the session left
        // open by the first, so only those of the resume are compared.
        recorder->reports.clear();
        tracker->ResumeSession();
        EXPECT_EQ(recorder->Names(), c.events) << "pause of " << c.pause << " s";
        if (!c.events.empty()) {
            // The 301 s of the pause are not part of the session; it lasted the 5 s before it.
            EXPECT_DOUBLE_EQ(recorder->Value<double>(0, "session_time"), 5.0);
        }
        EXPECT_TRUE(tracker->hasOpenSession());
    }
}

TEST_F(SessionTrackerTest, TimeSpentInGameGrowsByWholeSecondsWhenEventsPass) {
    NewRun(NewYear);
    tracker->StartSession();
    const int atStart = tracker->userData().timeSpentInGame;
    Advance(2.7);
    tracker->OnBeforeTrackEvent("some_event");
    // 2.7 s elapsed count as 2 whole seconds.
    EXPECT_EQ(tracker->userData().timeSpentInGame, atStart + 2);
    Advance(10.0);
    // The passing of time alone changes nothing; the next event brings the total up to date, 12
    // whole seconds out of 12.7.
    EXPECT_EQ(tracker->userData().timeSpentInGame, atStart + 2);
    tracker->OnBeforeTrackEvent("other_event");
    EXPECT_EQ(tracker->userData().timeSpentInGame, atStart + 12);
    EXPECT_EQ(tracker->userData().lastSeen, services::DateTime::FromUnixSeconds(NewYear + 12.7).ToBinary());

    tracker->OnApplicationQuit();
    // Quitting closed the session, so a later event is logged as coming before a session start.
    tracker->OnBeforeTrackEvent("late_event");
    EXPECT_TRUE(log.Contains("The event 'late_event' happened BEFORE Session Start!"));
}

TEST_F(SessionTrackerTest, InstallParameterChangesAreReportedToBothServices) {
    // Forty days after 1 January is 10 February, the date expected in installParamChanged.
    NewRun(NewYear + 40 * Day);
    tracker->OnInstallParametersReceived();
    EXPECT_EQ(recorder->Names(),
              (std::vector<std::string>{"INSTALL_PARAMETERS_RECEIVED", "INSTALL_PARAMETERS_RECEIVED"}));
    EXPECT_EQ(recorder->reports[0].endPoint, ETrackingEndpoint::AMPLITUDE);
    EXPECT_EQ(recorder->reports[1].endPoint, ETrackingEndpoint::ADJUST);
    EXPECT_EQ(tracker->userData().installParamChanged, "2026-02-10");
}

TEST(AnalyticsUserData, DeviceTypeFollowsTheScreensDiagonal) {
    // The diagonal of 1080 by 1920 is about 2203 pixels: 22.9 inches at 96 dpi, but only 5.0 at
    // 440 dpi.
    EXPECT_EQ(AnalyticsUserData::DeviceTypeFor(1080.0f, 1920.0f, 96.0f), "tab");
    EXPECT_EQ(AnalyticsUserData::DeviceTypeFor(1080.0f, 1920.0f, 440.0f), "phone");
    EXPECT_EQ(AnalyticsUserData::DeviceTypeFor(1200.0f, 1920.0f, 300.0f), "tab");  // 7.5 inches
    // A density of zero gives no usable diagonal and counts as a phone.
    EXPECT_EQ(AnalyticsUserData::DeviceTypeFor(1080.0f, 1920.0f, 0.0f), "phone");
}

TEST(ServicesDateTime, CalendarFieldsAndPackedForm) {
    struct Case {
        double unix;
        const char* day;
        int dayOfYear;
        int weekday;
        int week;
    };
    // Week 1 is the one holding 1 January, however short, and each Monday begins the next. So
    // Monday 5 January 2026 is already in week 2, and 31 December 2024 falls in week 53, where ISO
    // numbering would say week 1 of 2025.
    for (const Case& c :
         {Case{1767225600.0, "2026-01-01", 1, 4, 1}, Case{1767571200.0, "2026-01-05", 5, 1, 2},
          Case{1735603200.0, "2024-12-31", 366, 2, 53}, Case{0.0, "1970-01-01", 1, 4, 1}}) {
        const services::DateTime date = services::DateTime::FromUnixSeconds(c.unix);
        EXPECT_EQ(date.DateString(), c.day);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.day;
        EXPECT_EQ(date.IsoWeekday(), c.weekday) << c.day;
        EXPECT_EQ(date.WeekOfYearFirstDayMonday(), c.week) << c.day;
        EXPECT_EQ(services::DateTime::FromBinary(date.ToBinary()), date);
    }
    const services::DateTime epoch = services::DateTime::FromUnixSeconds(0.0);
    EXPECT_EQ(epoch.ticks, services::DateTime::UnixEpochTicks);
    // The kind sits in the top two bits; the unsigned cast keeps the shift from dragging the sign
    // bit along.
    EXPECT_EQ(static_cast<std::uint64_t>(epoch.ToBinary()) >> 62, 1u);  // UTC
}

}  // namespace
}  // namespace services_test
