/*
 * Fills a level bank with consecutively numbered level texts and reports when the numbering stops
 * early. Fill probes the resources from level 1 upwards until one is missing, while a separate
 * scan of the folder on disk finds the highest number present. Comparing the two results tells a
 * complete set from one with a hole in it.
 */
#include "level/LevelBankResources.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/banks/JSONBank.h"
#include "engine/io/ResourceFolder.h"
#include "engine/runtime/Debug.h"

namespace {

// The highest level number among the folder's "Level N.<ext>" files, 0 when there is none.
int HighestLevelFile(const std::filesystem::path& folder) {
    constexpr std::string_view Prefix = "Level ";
    int highest = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string stem = it->path().stem().string();
        // At most six digits pass, so the number stays within 999999 and cannot overflow an int.
        if (stem.rfind(Prefix, 0) != 0 || stem.size() == Prefix.size() || stem.size() > Prefix.size() + 6)
            continue;
        int number = 0;
        bool digits = true;
        for (std::size_t i = Prefix.size(); i < stem.size() && digits; ++i) {
            digits = stem[i] >= '0' && stem[i] <= '9';
            number = number * 10 + (stem[i] - '0');
        }
        // A stem such as "Level 3b" leaves a meaningless number behind, which the digits flag
        // keeps out of the maximum.
        if (digits && number > highest) highest = number;
    }
    return highest;
}

}  // namespace

std::string LevelBankResources::ResourcePath(int levelNumber) {
    return std::string(Folder) + "/Level " + std::to_string(levelNumber);
}

int LevelBankResources::Fill(JSONBank& bank, const engine::ResourceFolder& resources) {
    // Texts and paths are gathered locally first, so a LoadText that throws leaves the bank as it
    // was.
    std::vector<std::string> texts;
    std::vector<std::string> paths;
    for (int level = 1;; ++level) {
        std::string path = ResourcePath(level);
        if (!resources.Exists(path)) break;
        texts.push_back(resources.LoadText(path));
        paths.push_back(std::move(path));
    }
    // The bank ends at the first gap; levels behind it could never be reached, so the gap is no silent end.
    const int read = static_cast<int>(texts.size());
    // With files 1, 2 and 4, read is 2 and highest is 4, so the message names level 3.
    const int highest = HighestLevelFile(resources.Root() / Folder);
    if (read == 0) {
        engine::Debug::LogError("The level bank is empty: " + ResourcePath(1) + " is missing");
    } else if (highest > read) {
        engine::Debug::LogError(ResourcePath(read + 1) + " is missing: the level bank ends at level " +
                                std::to_string(read) + ", and the files up to level " +
                                std::to_string(highest) + " are left out");
    }
    bank.m_PathFolder = std::string(Folder);
    bank.m_JsonFiles = std::move(texts);
    bank._path = std::move(paths);
    return static_cast<int>(bank.m_JsonFiles.size());
}
