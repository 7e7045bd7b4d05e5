/*
 * Loads a text resource, parses it as JSON and passes it to the caller's reader, turning
 * exceptions into a logged false.
 */
#include "core/tools/FileIOTool.h"

#include <exception>
#include <string>

#include "core/tools/TypeName.h"
#include "engine/io/Resources.h"
#include "engine/runtime/Debug.h"

bool FileIOTool::Load(std::string_view directoryPath, std::string_view fileName,
                      const std::function<void(const engine::JsonDocument&)>& read) {
    const std::string path = std::string(directoryPath) + "/" + std::string(fileName);
    try {
        // Loading, parsing and reading share one try, so a std::exception from any step ends in
        // false.
        read(engine::JsonRecord::Parse(engine::Resources::LoadText(path)));
    } catch (const std::exception& error) {
        engine::Debug::LogError("\t " + TypeName(typeid(error)) + ": " + error.what());
        return false;
    }
    engine::Debug::Log("\t Loaded textAsset file: " + path);
    return true;
}
