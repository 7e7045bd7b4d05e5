/*
 * Sends log messages to stderr and to registered sinks. One shared state holds the settings and
 * sinks, and its mutex guards every access. Write prints under the lock, then calls copies of the
 * sinks after releasing it.
 */
#include "engine/runtime/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

LogState& State() {
    // Built on first use, so logging also works during static initialisation.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        // The level filters stderr alone; sinks receive every message.
        if (state.stderrEnabled && level >= state.stderrLevel) {
            // The length is passed because a string_view need not end in a zero byte.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        }
        sinks.reserve(state.sinks.size());
        for (auto& entry : state.sinks) sinks.push_back(entry.second);
    }
    // Outside the lock, so a sink may log or remove itself.
    for (auto& sink : sinks) sink(level, message);
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not handed out again after removal.
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An unknown id removes nothing.
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Debug::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

}  // namespace engine
