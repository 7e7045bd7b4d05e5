/*
 * Answers each lookup with an empty optional, whatever id is passed.
 */
#include "field/GoalReceivers.h"

std::optional<std::vector<IGoalIconReceiver*>> GoalReceivers::Of(const std::string& /*goalStringId*/) {
    return std::nullopt;
}
