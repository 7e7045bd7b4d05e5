#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, in drawing order (first drawn first). Renderers name their layer; a name that
// is not in the table draws on "Default" (with one warning per name). The table always holds "Default" and
// "UI".
class SortingLayers {
public:
    // Replaces the table; "Default" and "UI" are added (before and after the others) when missing,
    // duplicate names are dropped.
    static void SetLayers(std::vector<std::string> namesInDrawOrder);
    // Back to the engine's table: "Default", "UI".
    static void Reset();
    static const std::vector<std::string>& Layers();
    static bool Exists(std::string_view name);
    static int IndexOf(std::string_view name);
    // Changes whenever the table does, so renderers can cache their index.
    static uint32_t Version();
};

}  // namespace engine
