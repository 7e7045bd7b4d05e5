#pragma once

#include <cstddef>
#include <string>

#include "engine/io/IoError.h"

namespace engine {

// A binary record stream or graph that breaks the format's rules. Reading errors carry the byte
// offset where the problem was found.
class NrbfError : public IoError {
public:
    explicit NrbfError(const std::string& message) : IoError("Binary record: " + message) {}
    NrbfError(const std::string& message, std::size_t offset)
        : IoError("Binary record: " + message + " (at byte " + std::to_string(offset) + ")") {}
};

}  // namespace engine
