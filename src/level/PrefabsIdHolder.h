#pragma once

#include <string>
#include <vector>

// The text ids of one kind.
struct PrefabsIdHolder {
    std::vector<std::string> _oldId;   // older ids that name the kind in level files
    std::vector<std::string> _goalId;  // the ids under which a level's goals count the kind

    bool operator==(const PrefabsIdHolder&) const = default;
};
