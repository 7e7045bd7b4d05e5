#pragma once

#include <cstdint>
#include <span>

#include "engine/io/NrbfGraph.h"

namespace engine {

// Strict reader of one binary record stream (the subset NrbfWriter writes). Every length, count, id
// and reference is checked against the input: a truncated, oversized or malformed stream, an
// unsupported record or type, a dangling or duplicate id, a value that does not fit its member type or
// bytes after the end record all throw NrbfError. Nothing is allocated that the remaining input could
// not fill, and nesting of objects written in place is bounded.
class NrbfReader {
public:
    static constexpr int MaxNesting = 64;

    static NrbfGraph Read(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
