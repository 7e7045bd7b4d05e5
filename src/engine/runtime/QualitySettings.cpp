/*
 * Reads and changes the quality table and level held in the current PlatformState. Both setters
 * keep the table non-empty and the level a valid index into it.
 */
#include "engine/runtime/QualitySettings.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/runtime/PlatformState.h"

namespace engine {

int QualitySettings::QualityLevel() {
    return PlatformState::Current().qualityLevel;
}

void QualitySettings::SetQualityLevel(int level) {
    PlatformState& s = PlatformState::Current();
    // With three names, levels 0 to 2 pass; a refused level leaves the old one in force.
    if (level < 0 || level >= static_cast<int>(s.qualityNames.size())) {
        Debug::LogError("QualitySettings: there is no quality level " + std::to_string(level) + " (0.." +
                        std::to_string(s.qualityNames.size() - 1) + ")");
        return;
    }
    s.qualityLevel = level;
}

const std::vector<std::string>& QualitySettings::Names() {
    return PlatformState::Current().qualityNames;
}

void QualitySettings::SetLevels(std::vector<std::string> names, int level) {
    if (names.empty()) {
        Debug::LogError("QualitySettings: the table needs at least one level");
        return;
    }
    PlatformState& s = PlatformState::Current();
    s.qualityNames = std::move(names);
    // Clamped against the new table, so it must follow the move: level 7 with three names becomes
    // 2.
    s.qualityLevel = std::clamp(level, 0, static_cast<int>(s.qualityNames.size()) - 1);
}

}  // namespace engine
