#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name, and masks built from them. The table is the project's: it starts with the
// engine's names ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and content names
// the rest at start-up. A mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr int IgnoreRaycastLayer = 2;
    // What queries use when given no mask: every layer but "Ignore Raycast".
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

    // The layer carrying this name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or one out of range.
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (an empty name clears it). A layer out of range is refused with a logged error.
    static void SetLayerName(int layer, std::string name);
    // Back to the engine's names.
    static void ResetLayerNames();

    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < LayerCount ? 1u << layer : 0u; }
};

}  // namespace engine
