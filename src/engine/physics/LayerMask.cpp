/*
 * Keeps one table of layer names for the whole process, built from the defaults at first use, and
 * turns names into layer numbers and bit masks by a linear search through it.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/runtime/Debug.h"

namespace engine {

namespace {

using Table = std::array<std::string, LayerMask::LayerCount>;

Table DefaultNames() {
    Table names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

Table& Names() {
    static Table names = DefaultNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would match the first of them, layer 3 in
    // the default table.
    if (name.empty()) return -1;
    const Table& names = Names();
    for (int i = 0; i < LayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= LayerCount) return none;
    return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name becomes -1, for which Bit gives 0; "Water" and "UI" give 16 + 32 = 48.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) {
        Debug::LogError("LayerMask: there is no layer " + std::to_string(layer) + " to name \"" + name +
                        "\"");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    Names() = DefaultNames();
}

}  // namespace engine
