#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/ErrorBoundary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// The listeners of a control's event (a button's click, a toggle's value change, ...).
//
// Two kinds of listeners: a bound listener calls a method of a scene object and is part of the control's
// set-up, so a copy of the control made by Instantiate keeps it (pointing at the copy of the target when the
// target was copied along) and it is skipped once the target is destroyed; a plain function is a run-time
// listener that copies do not take over. Invoke calls the listeners present when it starts, in the order they
// were added, each inside the error boundary; one removed meanwhile is skipped.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    // A copy (a cloned control) takes the bound listeners only.
    UIEvent(const UIEvent& other) { CopyBound(other); }
    UIEvent& operator=(const UIEvent& other) {
        if (this != &other) CopyBound(other);
        return *this;
    }
    // A move (a list of events growing) takes every listener.
    UIEvent(UIEvent&& other) noexcept : _entries(std::move(other._entries)), _nextId(other._nextId) {}
    UIEvent& operator=(UIEvent&& other) noexcept {
        _entries = std::move(other._entries);
        _nextId = other._nextId;
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = _nextId++;
        _entries.push_back(
            {id, false, {}, [fn = std::move(listener)](Object*, Args... args) { fn(args...); }});
        return id;
    }

    // Calls `target.*method(args...)` while the target lives; follows the target into copies.
    template <class T, class Method>
    int AddListener(T& target, Method method) {
        int id = _nextId++;
        Ref<Object> ref(static_cast<Object*>(&target));
        _entries.push_back({id, true, ref, [method](Object* object, Args... args) {
                                (static_cast<T*>(object)->*method)(args...);
                            }});
        return id;
    }

    void RemoveListener(int id) {
        std::erase_if(_entries, [&](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _entries.clear(); }
    size_t ListenerCount() const { return _entries.size(); }

    void Invoke(Args... args) {
        // A listener may destroy the control that owns this event; stop at once then.
        std::weak_ptr<const bool> alive = _alive;
        std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot) {
            if (alive.expired()) return;
            if (std::none_of(_entries.begin(), _entries.end(),
                             [&](const Entry& e) { return e.id == entry.id; }))
                continue;
            Object* target = entry.target.Get();
            if (entry.bound && target == nullptr) continue;
            RunGuarded("Screen event listener", [&] { entry.call(target, args...); });
        }
    }

private:
    void CopyBound(const UIEvent& other) {
        _entries.clear();
        for (const Entry& entry : other._entries)
            if (entry.bound) _entries.push_back(entry);
        _nextId = other._nextId;
    }

    struct Entry {
        int id;
        bool bound;
        Ref<Object> target;
        std::function<void(Object*, Args...)> call;
    };

    std::vector<Entry> _entries;
    int _nextId = 1;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace engine
