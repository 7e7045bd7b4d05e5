#pragma once

#include <string>
#include <vector>

// Where the seasonal event stands towards its next reward step. Thresholds are the collected-ball counts of
// the steps in order; `received` the steps already granted. The step count is read within the table, so a
// count past it (or below 0) reads as all (or none) granted.
struct SeasonalProgress {
    float fill = 0.0f;
    std::string label;
    // The counter has reached the next step: its gift box is due.
    bool giftDue = false;

    static SeasonalProgress Of(const std::vector<int>& thresholds, int received, int collected);
};
