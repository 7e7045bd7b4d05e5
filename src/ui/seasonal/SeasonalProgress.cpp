#include "ui/seasonal/SeasonalProgress.h"

#include <algorithm>

namespace {

std::string Fraction(int done, int goal) {
    return std::to_string(done) + "/" + std::to_string(goal);
}

}  // namespace

SeasonalProgress SeasonalProgress::Of(const std::vector<int>& thresholds, int received, int collected) {
    const int count = static_cast<int>(thresholds.size());
    const int steps = std::clamp(received, 0, count);
    auto at = [&thresholds](int index) { return index >= 0 ? thresholds[static_cast<size_t>(index)] : 0; };
    SeasonalProgress progress;
    if (steps < count) {
        const int previous = at(steps - 1);
        const int next = at(steps);
        const int span = next - previous;
        const int done = collected - previous;
        progress.fill =
            span > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
        progress.label = Fraction(done, span);
        // A counter that jumped past the threshold is due as well: the step must not be lost.
        progress.giftDue = collected >= next;
        return progress;
    }
    // Every step granted: the last step's span, full.
    const int last = count > 0 ? at(count - 1) - at(count - 2) : 0;
    progress.fill = 1.0f;
    progress.label = Fraction(last, last);
    return progress;
}
