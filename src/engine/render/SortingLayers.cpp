/*
 * Holds the program-wide list of sorting layer names, where a name's position is its place in the
 * drawing order. Changing the list raises a version number, by which callers can tell that indices
 * they kept are out of date.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/runtime/Debug.h"

namespace engine {

namespace {

struct Table {
    std::vector<std::string> names{"Default", "UI"};
    std::set<std::string, std::less<>> warned;
    uint32_t version = 1;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

// Drops empty and repeated names and adds the two built-in ones if absent: {"UI", "", "FX", "UI"}
// becomes Default, UI, FX.
void SortingLayers::SetLayers(std::vector<std::string> namesInDrawOrder) {
    std::vector<std::string> names;
    for (std::string& name : namesInDrawOrder)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    if (std::find(names.begin(), names.end(), "UI") == names.end()) names.push_back("UI");
    Table& table = GetTable();
    table.names = std::move(names);
    // Forgotten so that names missing from the new list are reported again.
    table.warned.clear();
    ++table.version;
}

void SortingLayers::Reset() {
    SetLayers({});
}

const std::vector<std::string>& SortingLayers::Layers() {
    return GetTable().names;
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& names = GetTable().names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayers::IndexOf(std::string_view name) {
    Table& table = GetTable();
    auto it = std::find(table.names.begin(), table.names.end(), name);
    if (it != table.names.end()) return static_cast<int>(it - table.names.begin());
    // insert reports true only for a new name, which limits the warning to one per name until the
    // layers change.
    if (table.warned.insert(std::string(name)).second)
        Debug::LogWarning("Sorting layer '" + std::string(name) + "' does not exist; drawing on 'Default'.");
    // The recursion ends after one step because the list always contains "Default".
    return IndexOf("Default");
}

uint32_t SortingLayers::Version() {
    return GetTable().version;
}

}  // namespace engine
