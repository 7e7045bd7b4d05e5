#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/events/Delegate.h"

template <class Signature>
class BasicEvent;

// An event: an ordered list of handler values.
// - Subscribe appends (a handler subscribed twice is called twice); Unsubscribe removes the last equal
//   entry and ignores a handler that is not there.
// - A raise calls exactly the handlers that were subscribed when it began, in subscription order; changes
//   made by its handlers take effect from the next raise. Nested raises run to their end first.
// - Handlers are not guarded: one that throws ends the raise, and the exception reaches the raiser.
// - A handler whose engine-object target has been destroyed is skipped and dropped at the next change.
// The list is replaced as a whole on every change, so a raise reads it once and never sees it half-changed.
// Main thread only.
template <class R, class... Args>
class BasicEvent<R(Args...)> {
public:
    using Signature = R(Args...);
    using Handler = Delegate<R(Args...)>;

    constexpr BasicEvent() = default;
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;

    void Subscribe(Handler handler) {
        auto next = std::make_shared<List>();
        if (_handlers) {
            next->reserve(_handlers->size() + 1);
            std::copy_if(_handlers->begin(), _handlers->end(), std::back_inserter(*next),
                         [](const Handler& h) { return h.IsAlive(); });
        }
        next->push_back(std::move(handler));
        _handlers = std::move(next);
    }

    template <class T, class M>
    void Subscribe(T* target, M method) {
        Subscribe(Handler(target, method));
    }

    void Unsubscribe(const Handler& handler) {
        if (!_handlers) return;
        auto last = std::find(_handlers->rbegin(), _handlers->rend(), handler);
        if (last == _handlers->rend()) return;
        const auto removed = std::prev(last.base());
        Rebuild([&](auto it) { return it == removed; });
    }

    template <class T, class M>
    void Unsubscribe(T* target, M method) {
        Unsubscribe(Handler(target, method));
    }

    // Removes every entry equal to the handler.
    void UnsubscribeAll(const Handler& handler) {
        if (Contains(handler)) Rebuild([&](auto it) { return *it == handler; });
    }

    void Clear() { _handlers.reset(); }

    bool Contains(const Handler& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }

    // Live handlers only.
    std::size_t SubscriberCount() const {
        if (!_handlers) return 0;
        return static_cast<std::size_t>(std::count_if(_handlers->begin(), _handlers->end(),
                                                      [](const Handler& h) { return h.IsAlive(); }));
    }
    bool HasSubscribers() const { return SubscriberCount() > 0; }

    // For a value-returning event the result is the last called handler's, or a default value when none ran.
    R Raise(Args... args) const {
        const std::shared_ptr<const List> handlers = _handlers;
        if constexpr (std::is_void_v<R>) {
            if (!handlers) return;
            // A dead handler's call does nothing, so no separate check.
            for (const Handler& handler : *handlers) handler(args...);
        } else {
            R result{};
            if (!handlers) return result;
            for (const Handler& handler : *handlers) {
                if (handler.IsAlive()) result = handler(args...);
            }
            return result;
        }
    }

private:
    using List = std::vector<Handler>;

    // Replaces the list by its live entries that `drop` does not pick.
    template <class Drop>
    void Rebuild(Drop drop) {
        auto next = std::make_shared<List>();
        for (auto it = _handlers->begin(); it != _handlers->end(); ++it) {
            if (!drop(it) && it->IsAlive()) next->push_back(*it);
        }
        if (next->empty()) {
            _handlers.reset();
        } else {
            _handlers = std::move(next);
        }
    }

    std::shared_ptr<const List> _handlers;
};

// The events of the buses: handlers take the payload and return nothing.
template <class... Args>
using Event = BasicEvent<void(Args...)>;
