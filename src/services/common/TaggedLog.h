#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/runtime/Debug.h"

namespace services {

// The log of one service module: every line starts with the module's coloured tag and is always written,
// whatever the game's log switch says. Exceptions are written unchanged.
template <const char* Tag>
class TaggedLog {
public:
    static void Log(std::string_view message) { Write(engine::LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(engine::LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(engine::LogLevel::Error, message); }
    static void LogException(const std::exception& error) { engine::Debug::LogError(error.what()); }
    static void LogException(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            LogException(e);
        } catch (...) {
            engine::Debug::LogError("unknown exception");
        }
    }

private:
    static void Write(engine::LogLevel level, std::string_view message) {
        std::string line(Tag);
        line += message;
        engine::Debug::Write(level, line);
    }
};

}  // namespace services
