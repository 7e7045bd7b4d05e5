#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/NrbfGraph.h"

namespace engine {

// Writes a graph as one binary record stream: the header, library records before the first class that
// needs them, the root object, then every object reachable from it in the order first referred to,
// then the end record. Strings are written in place where first met; classes and arrays are written
// once and referred to by id. A class shape is described in full once; later instances refer to it.
// Objects not reachable from the root are left out. Throws NrbfError when the graph does not validate.
class NrbfWriter {
public:
    static std::vector<std::uint8_t> Write(const NrbfGraph& graph);
};

}  // namespace engine
