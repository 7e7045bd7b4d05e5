#pragma once

#include "core/events/Delegate.h"

namespace delegates_detail {

// EventHandlerWithReturn<T1>: takes a T1; <T1, T2>: takes a T2; <T1, T2, T3>: takes a T2 and a T3.
// All of them return a T1.
template <class T1, class... Ts>
struct WithReturn {
    using Type = T1(Ts...);
};
template <class T1>
struct WithReturn<T1> {
    using Type = T1(T1);
};

}  // namespace delegates_detail

// The handler types of the system's events.
struct DelegatesHolder {
    // No, one or two values in, nothing out: EventHandler<>, EventHandler<int>, EventHandler<int, bool>.
    template <class... Ts>
    using EventHandler = Delegate<void(Ts...)>;

    // Nothing in, a T1 out.
    template <class T1>
    using EventHandlerVoidWithReturn = Delegate<T1()>;

    template <class T1, class... Ts>
    requires(sizeof...(Ts) <= 2) using EventHandlerWithReturn =
        Delegate<typename delegates_detail::WithReturn<T1, Ts...>::Type>;
};
