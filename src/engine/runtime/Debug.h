#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: every line goes to standard error (unless switched off) and to every registered sink.
class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Registers a sink; keep the id to remove it. Sinks run on the thread that logs.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Lines below this level are not written to standard error (sinks see everything).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

}  // namespace engine
