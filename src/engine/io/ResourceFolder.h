#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text resources shipped with the game, found by resource path: folders separated by '/', no file
// extension ("Levels Json/Level 1"). The file is the first of <root>/<path>.json, .txt, .csv that
// exists. Paths that are empty, absolute, or step out of the folder ("..") are refused.
class ResourceFolder {
public:
    static constexpr std::array<std::string_view, 3> Extensions{".json", ".txt", ".csv"};

    explicit ResourceFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    // The file behind a resource path, or nothing when there is none.
    std::optional<std::filesystem::path> Locate(std::string_view resourcePath) const;
    bool Exists(std::string_view resourcePath) const { return Locate(resourcePath).has_value(); }

    std::optional<std::string> TryLoadText(std::string_view resourcePath) const;
    // Throws IoError naming the resource path when it is missing or cannot be read.
    std::string LoadText(std::string_view resourcePath) const;

private:
    std::filesystem::path _root;
};

}  // namespace engine
