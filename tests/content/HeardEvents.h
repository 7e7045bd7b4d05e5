#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/Event.h"

namespace contenttest {

// Writes down, in order, the raises of the events it listens to, while it exists; a payload is written after
// the name ("PrepareLevelToLaunch 3").
class HeardEvents {
public:
    HeardEvents() = default;
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;
    ~HeardEvents() {
        for (auto& unsubscribe : _unsubscribe) unsubscribe();
    }

    template <class... Args>
    void Listen(BasicEvent<void(Args...)>& event, std::string name) {
        Delegate<void(Args...)> handler(
            [this, name](Args... args) { names.push_back(Describe(name, args...)); });
        event.Subscribe(handler);
        _unsubscribe.push_back([&event, handler] { event.UnsubscribeAll(handler); });
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& heard : names) count += heard == name ? 1 : 0;
        return count;
    }

    std::vector<std::string> names;

private:
    static std::string Describe(const std::string& name) { return name; }
    template <class T>
    static std::string Describe(const std::string& name, T value) {
        return name + " " + std::to_string(value);
    }

    std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace contenttest
