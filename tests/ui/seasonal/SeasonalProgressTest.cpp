/*
 * Checks the arithmetic behind the seasonal screen without building any screen. One table covers
 * the progress towards the next step, and the others cover the countdown text and the reading of
 * the end date.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/seasonal/SeasonalProgress.h"
#include "ui/seasonal/TimerChristmas.h"

namespace {

// Running totals of balls, not amounts per step: the steps need 2, 4, 8, 12, 18, 24, 32 and 40
// balls.
const std::vector<int> Thresholds{2, 6, 14, 26, 44, 68, 100, 140};

// The bar covers one step at a time. With one step received and 4 balls, the span is 2 to 6, which
// gives 4 - 2 = 2 of 4 and a fill of 0.5. A negative received count reads as zero.
TEST(SeasonalProgress, FillsTowardsTheNextStepFromTheLastOneReached) {
    struct Row {
        std::vector<int> thresholds;
        int received;
        int collected;
        float fill;
        std::string label;
        bool giftDue;
    };
    const std::vector<Row> rows = {
        {Thresholds, 0, 0, 0.0f, "0/2", false},
        {Thresholds, 0, 1, 0.5f, "1/2", false},
        {Thresholds, 0, 2, 1.0f, "2/2", true},
        {Thresholds, 1, 4, 0.5f, "2/4", false},
        {Thresholds, 3, 14, 0.0f, "0/12", false},
        {Thresholds, 7, 139, 39.0f / 40.0f, "39/40", false},
        // Every step granted: the last step's span, full, no gift.
        {Thresholds, 8, 140, 1.0f, "40/40", false},
        {Thresholds, 8, 500, 1.0f, "40/40", false},
        // A count past the table reads as every step granted.
        {Thresholds, 9, 140, 1.0f, "40/40", false},
        {Thresholds, -1, 1, 0.5f, "1/2", false},
        // A counter that jumped past its step still earns the step.
        {Thresholds, 0, 5, 1.0f, "5/2", true},
        {{7}, 1, 7, 1.0f, "7/7", false},
        {{}, 0, 3, 1.0f, "0/0", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "received " << row.received << ", collected " << row.collected);
        const SeasonalProgress progress = SeasonalProgress::Of(row.thresholds, row.received, row.collected);
        EXPECT_FLOAT_EQ(progress.fill, row.fill);
        EXPECT_EQ(progress.label, row.label);
        EXPECT_EQ(progress.giftDue, row.giftDue);
    }
}

// Units are cut off and not rounded, so 9.9 seconds reads 9s, and less than a whole second already
// counts as finished.
TEST(SeasonalCountdown, ShowsTheTwoLargestUnitsLeftThenFinished) {
    const std::vector<std::pair<double, std::string>> rows = {
        {2 * 86400.0 + 3 * 3600.0 + 59.0, "2d 3h"},
        {5 * 3600.0 + 12 * 60.0 + 1.0, "5h 12m"},
        {4 * 60.0 + 9.5, "4m 9s"},
        {9.9, "9s"},
        {0.5, "Finished!"},
        {0.0, "Finished!"},
        {-3600.0, "Finished!"},
    };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(TimerChristmas::FormatRemaining(seconds), text) << seconds;
}

TEST(SeasonalCountdown, ReadsTheEndDateDayFirst) {
    // 2022-01-11 00:00:00 UTC, not the first of November.
    EXPECT_EQ(TimerChristmas::ParseEndDate(TimerChristmas::EndDateText), 1641859200.0);
    // Half a minute before the new year of 2022, which pins the time of day as well as the date.
    EXPECT_EQ(TimerChristmas::ParseEndDate("31.12.2021 23:59:30"), 1640995170.0);
    // Wrong separators, a day the month lacks, an hour past 23 and trailing text each give no date
    // at all, not a corrected one.
    for (const char* broken :
         {"", "11/01/2022 0:00:00", "31.02.2022 0:00:00", "11.01.2022 25:00:00", "11.01.2022 0:00:00 extra"})
        EXPECT_EQ(TimerChristmas::ParseEndDate(broken), std::nullopt) << broken;
}

}  // namespace
