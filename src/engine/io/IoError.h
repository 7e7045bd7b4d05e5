#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Base of every failure of the io layer: a missing or unreadable file, a damaged record,
// a failed store statement. Callers that only need to log and fall back catch this one.
class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
