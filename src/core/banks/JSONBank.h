#pragma once

#include <string>
#include <vector>

#include "core/banks/BankObjectType.h"
#include "core/banks/LinkBank.h"

// The built-in level texts and their file paths, both indexed by level number - 1.
class JSONBank : public LinkBank {
public:
    static constexpr BankObjectType Kind = BankObjectType::JSON;

    std::vector<std::string> m_JsonFiles;
    std::vector<std::string> _path;
    std::vector<std::string> ObjectsGuid;

    // The text of level `levelNumber` (counted from 1), or null when the bank has no such level.
    const std::string* LevelText(int levelNumber) const { return Entry(m_JsonFiles, levelNumber); }
    // The stored file path of that level, or null.
    const std::string* LevelPath(int levelNumber) const { return Entry(_path, levelNumber); }

private:
    static const std::string* Entry(const std::vector<std::string>& list, int levelNumber) {
        if (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > list.size()) return nullptr;
        return &list[static_cast<std::size_t>(levelNumber) - 1];
    }
};
