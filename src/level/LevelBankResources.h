#pragma once

#include <string>
#include <string_view>

class JSONBank;

namespace engine {
class ResourceFolder;
}

// The built-in level texts among the text resources: "Levels Json/Level 1", "Levels Json/Level 2", ... with
// no gap (a file data/Levels Json/Level N.json each).
class LevelBankResources {
public:
    static constexpr std::string_view Folder = "Levels Json";

    static std::string ResourcePath(int levelNumber);

    // Replaces the bank's texts and paths by levels 1, 2, ... up to the first number without a resource, and
    // returns how many it read. Throws engine::IoError when a level file exists but cannot be read.
    static int Fill(JSONBank& bank, const engine::ResourceFolder& resources);
};
