#pragma once

#include <type_traits>
#include <utility>

#include "core/events/Event.h"

namespace raise_detail {

template <auto& E, class Sig = typename std::remove_cvref_t<decltype(E)>::Signature>
struct RaiseOne;

template <auto& E, class R, class... Args>
struct RaiseOne<E, R(Args...)> {
    R operator()(Args... args) const { return E.Raise(std::forward<Args>(args)...); }
};

}  // namespace raise_detail

// A bus's raise operation as a callable constant, so `EventsHolderPlayerData::SaveRequest()` raises
// `OnPlayerProgressSaveRequest` with the event's own parameter types. Naming several events makes one
// overloaded operation (the overload is chosen by the payload's types).
template <auto&... Events>
struct RaiseOperation : raise_detail::RaiseOne<Events>... {
    using raise_detail::RaiseOne<Events>::operator()...;
};

// One line per event of a bus: the event and its raise operation.
//   REEFPOP_BUS_EVENT(OnCoinAmountChanged, ChangeCoinAmount, int)
#define REEFPOP_BUS_EVENT(EventName, RaiseName, ...)      \
    static constinit inline Event<__VA_ARGS__> EventName; \
    static constexpr RaiseOperation<EventName> RaiseName {}
