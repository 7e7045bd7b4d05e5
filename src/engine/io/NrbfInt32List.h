#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/NrbfGraph.h"

namespace engine {

// The platform's generic list of 32-bit integers as the binary record format stores it: a system class
// with its element array ("_items", whose length is the capacity), the element count ("_size") and a
// change counter ("_version").
class NrbfInt32List {
public:
    static constexpr std::string_view ClassName =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";

    // The member type of a field that holds such a list.
    static NrbfMemberType MemberType();

    // Adds a list holding values (and its element array) to the graph.
    static NrbfRef Add(NrbfGraph& graph, std::span<const std::int32_t> values);

    // The values of a list object; throws NrbfError when the object is no such list or its count does
    // not fit its array.
    static std::vector<std::int32_t> Read(const NrbfGraph& graph, NrbfRef list);
};

}  // namespace engine
