#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels ("Low", "Mid", "High" unless set) and the one in force (the highest by
// default).
class QualitySettings {
public:
    static int QualityLevel();
    // A level outside the table is refused with an error in the log.
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& Names();
    // Replaces the table (at least one name) and the level in force, clamped into it.
    static void SetLevels(std::vector<std::string> names, int level);
};

}  // namespace engine
