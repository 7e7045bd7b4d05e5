#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text resources of the running application (Application::ResourcesPath()), by resource path such as
// "Levels Json/Level 1"; see ResourceFolder for how a path becomes a file. Main thread only.
class Resources {
public:
    // Throws IoError naming the resource path when there is no such resource.
    static std::string LoadText(std::string_view resourcePath);
    static std::optional<std::string> TryLoadText(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
};

}  // namespace engine
