/*
 * Registers a sink with the engine's log for the object's lifetime and searches the lines it
 * copied. The sink captures `this`, so it has to be removed before the object goes.
 */
#include "support/LogCapture.h"

namespace support {

LogCapture::LogCapture() {
    _sink = engine::Debug::AddSink(
        [this](engine::LogLevel level, std::string_view message) { _entries.push_back({level, std::string(message)}); });
}

LogCapture::~LogCapture() { engine::Debug::RemoveSink(_sink); }

bool LogCapture::Contains(std::string_view text) const { return CountContaining(text) > 0; }

// Counts entries, not occurrences: a message holding the text twice adds one, and an empty text
// matches each entry.
int LogCapture::CountContaining(std::string_view text) const {
    int count = 0;
    for (const auto& entry : _entries) count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

int LogCapture::Count(engine::LogLevel level) const {
    int count = 0;
    for (const auto& entry : _entries) count += entry.level == level ? 1 : 0;
    return count;
}

}  // namespace support
