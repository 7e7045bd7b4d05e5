/*
 * Turns a resource path into a file under the root and reads it. Every lookup goes through Locate,
 * which checks the form of the path before it touches the disk. A missing file is nullopt from
 * TryLoadText and an IoError from LoadText, while a malformed path throws from both.
 */
#include "engine/io/ResourceFolder.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"

namespace engine {
namespace {

void CheckResourcePath(std::string_view resourcePath) {
    bool valid = !resourcePath.empty() && resourcePath.front() != '/' &&
                 resourcePath.find('\\') == std::string_view::npos &&
                 resourcePath.find('\0') == std::string_view::npos;
    std::size_t start = 0;
    // The <= lets a trailing slash yield a last, empty part: in "a/" start reaches 2, the size,
    // and the path is refused. "a//b" fails the same way.
    while (valid && start <= resourcePath.size()) {
        const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
        const std::string_view part = resourcePath.substr(start, end - start);
        valid = !part.empty() && part != "." && part != "..";
        start = end + 1;
    }
    if (!valid) throw IoError("Invalid resource path '" + std::string(resourcePath) + "'");
}

}  // namespace

ResourceFolder::ResourceFolder(std::filesystem::path root) : _root(std::move(root)) {}

std::optional<std::filesystem::path> ResourceFolder::Locate(std::string_view resourcePath) const {
    CheckResourcePath(resourcePath);
    for (std::string_view extension : Extensions) {
        // The extension is appended, not replaced, so "v1.2" becomes "v1.2.json".
        std::filesystem::path candidate = _root / (std::string(resourcePath) + std::string(extension));
        // With the error_code overload, a file that cannot be examined counts as absent instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceFolder::TryLoadText(std::string_view resourcePath) const {
    const auto file = Locate(resourcePath);
    if (!file) return std::nullopt;
    return Files::ReadText(*file);
}

std::string ResourceFolder::LoadText(std::string_view resourcePath) const {
    auto text = TryLoadText(resourcePath);
    if (!text) {
        throw IoError("Resource '" + std::string(resourcePath) + "' not found in '" + _root.string() + "'");
    }
    return std::move(*text);
}

}  // namespace engine
