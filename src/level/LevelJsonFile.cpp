/*
 * Converts level text to LevelJsonData and back through engine::JsonRecord.
 */
#include "level/LevelJsonFile.h"

#include "level/LevelDataError.h"

LevelJsonData LevelJsonFile::Parse(std::string_view text) {
    const engine::JsonDocument document = engine::JsonRecord::Parse(text);
    // is_object guards the key lookup. Only the key's presence is tested here; a value of the
    // wrong type is left to Read.
    if (!document.is_object() || !document.contains(std::string(RootKey))) {
        throw LevelDataError(std::string(RootKey), "the text is not a level: it has no \"gameLevel\" object");
    }
    LevelJsonData level;
    engine::JsonRecord::Read(document, level);
    return level;
}

std::string LevelJsonFile::Write(const LevelJsonData& level, int indent) {
    return engine::JsonRecord::WriteText(level, indent);
}
