#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Debug.h"

namespace support {

// Records every engine log line while it exists, and keeps standard error quiet for the expected ones.
class LogCapture {
public:
    struct Entry {
        engine::LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view text) const;
    int Count(engine::LogLevel level) const;
    int CountContaining(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    int _sink;
    std::vector<Entry> _entries;
};

}  // namespace support
