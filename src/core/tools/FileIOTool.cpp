#include "core/tools/FileIOTool.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/tools/TypeName.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace {

// Resources are named like the original engine's text assets: with or without their extension.
std::filesystem::path FindResource(const std::string& resourcePath) {
    const std::filesystem::path base = engine::Application::ResourcesPath() / resourcePath;
    if (std::filesystem::is_regular_file(base)) return base;
    if (!base.has_extension()) {
        for (const char* extension : {".json", ".txt"}) {
            std::filesystem::path candidate = base;
            candidate += extension;
            if (std::filesystem::is_regular_file(candidate)) return candidate;
        }
    }
    throw std::runtime_error("no text resource \"" + resourcePath + "\" in " +
                             engine::Application::ResourcesPath().string());
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool FileIOTool::Load(std::string_view directoryPath, std::string_view fileName,
                      const std::function<void(const nlohmann::json&)>& read) {
    const std::string path = std::string(directoryPath) + "/" + std::string(fileName);
    try {
        read(nlohmann::json::parse(ReadText(FindResource(path))));
    } catch (const std::exception& error) {
        engine::Debug::LogError("\t " + TypeName(typeid(error)) + ": " + error.what());
        return false;
    }
    engine::Debug::Log("\t Loaded textAsset file: " + path);
    return true;
}
