#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The editing keys a text field acts on; other keys arrive as typed text or not at all.
enum class Key { Backspace, Delete, Return, Escape, Tab, Left, Right, Home, End };

// One keyboard happening: typed text (UTF-8, as the system composed it) or an editing key.
struct KeyboardEvent {
    std::string text;
    std::optional<Key> key;
};

// The frame's keyboard input, in the order it came, from SDL or from scripts.
class KeyboardState {
public:
    void BeginFrame() { _events.clear(); }
    void Add(KeyboardEvent event) { _events.push_back(std::move(event)); }

    const std::vector<KeyboardEvent>& Events() const { return _events; }
    bool WasPressed(Key key) const;

private:
    std::vector<KeyboardEvent> _events;
};

}  // namespace engine
