#pragma once

#include <string>
#include <string_view>

#include "level/LevelJsonData.h"

// Reads and writes level texts. A reader accepts every key of the format, the unread and legacy ones
// included, and ignores keys it does not know; a writer writes every key of the record tree.
class LevelJsonFile {
public:
    static constexpr std::string_view RootKey = "gameLevel";

    // Throws LevelDataError when the text is no JSON object with "gameLevel", and engine::JsonRecordError
    // (naming the key) when a value has the wrong type or does not fit its field.
    static LevelJsonData Parse(std::string_view text);

    // Every key in the order of the format; indent < 0 writes one line.
    static std::string Write(const LevelJsonData& level, int indent = 2);
};
