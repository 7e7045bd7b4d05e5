/*
 * Pins down the game's time base and its date texts. The harness clock is set to chosen moments
 * around the epoch, and ISO texts are parsed, written back and compared with their tick counts.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/clock/DateTime.h"
#include "app/clock/DeviceTimer.h"
#include "app/clock/TimeTools.h"
#include "support/HeadlessHarness.h"

namespace {

TEST(GameClock, CountsFromTheStartOf2020ByTheEnginesUtcClock) {
    support::HeadlessHarness harness;
    harness.Clock().SetUtcNowUnixSeconds(TimeTools::EpochStartUnixSeconds + 1.5);
    EXPECT_DOUBLE_EQ(TimeTools::CurrentTime(), 1500.0);
    EXPECT_DOUBLE_EQ(TimeTools::CurrentSecondsD(), 1.5);
    EXPECT_EQ(DeviceTimer::CpuSeconds(), 1);
    // Before the epoch the clock is negative and whole seconds truncate toward zero.
    harness.Clock().SetUtcNowUnixSeconds(TimeTools::EpochStartUnixSeconds - 1.5);
    EXPECT_DOUBLE_EQ(TimeTools::CurrentSecondsD(), -1.5);
    EXPECT_EQ(DeviceTimer::CpuSeconds(), -1);
}

TEST(DateTimeText, IsoTextsRoundTripAndOthersAreRefused) {
    // The Z and the seven fraction digits must survive the round trip. The first and third texts
    // are the two ends of the range.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T12:30:00Z", "9999-12-31T23:59:59.9999999",
                             "1970-01-01T00:00:00.5000000Z"}) {
        const std::optional<DateTime> parsed = DateTime::ParseIso(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToIsoString(), text);
    }
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00")->ticks, 0);
    // A tick is 100 nanoseconds: one day is 86,400 s times 10,000,000 ticks.
    EXPECT_EQ(DateTime::ParseIso("0001-01-02T00:00:00")->ticks, 864'000'000'000);
    EXPECT_EQ(DateTime::ParseIso("1970-01-01T00:00:00Z")->ticks, 621'355'968'000'000'000);
    // Refused here: a leap day in a common year, month 13, a space for the T, hour 24, a point
    // without digits, and a numeric offset.
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01 00:00:00",
                             "2024-01-01T24:00:00", "2024-01-01T00:00:00.", "2024-01-01T00:00:00+01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

}  // namespace
