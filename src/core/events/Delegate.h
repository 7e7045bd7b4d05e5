#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/events/HandlerBinding.h"

template <class Signature>
class Delegate;

namespace delegate_detail {

template <class T>
struct IsDelegate : std::false_type {};
template <class S>
struct IsDelegate<Delegate<S>> : std::true_type {};

template <class F>
constexpr bool IsFunctionPointer =
    std::is_pointer_v<std::decay_t<F>>&& std::is_function_v<std::remove_pointer_t<std::decay_t<F>>>;

}  // namespace delegate_detail

// A handler value: one operation bound to its target. Two delegates are equal when they name the same
// operation on the same target (see HandlerBinding); a delegate whose engine-object target has been
// destroyed is dead: calling it does nothing and returns a default value.
//
//   Delegate<void(int)> onCoins(this, &CoinsAmount::Refresh);   // method on a component
//   Delegate<void()> onTick(&Ticker::Tick);                      // static function
//   Delegate<void()> job([] { ... });                            // callable; copies share its identity
// Build delegates when subscribing (or in Awake), not as editor-set fields: a delegate copied by Instantiate
// would call the clone but keep the original's identity.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Signature = R(Args...);

    Delegate() = default;

    // A free or static function, known by its address.
    template <class F>
    requires delegate_detail::IsFunctionPointer<F> && std::is_invocable_r_v<R, F, Args...> Delegate(
        F function)  // NOLINT: a function converts to its handler
        : _call(function), _binding(HandlerBinding::Static(MethodKey::Of(function))) {}

    // A method bound to its target. Engine-object targets are held weakly; plain targets must
    // outlive the subscription.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(T* target, M method) {
        if (target == nullptr) throw std::invalid_argument("Delegate: a method needs a target");
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            _call = [ref = engine::Ref<T>(target), method](Args... args) -> R {
                T* alive = ref.Get();
                if (alive == nullptr) return R();
                return (alive->*method)(std::forward<Args>(args)...);
            };
            _binding = HandlerBinding::ObjectMethod(*target, MethodKey::Of(method));
        } else {
            _call = [target, method](Args... args) -> R {
                return (target->*method)(std::forward<Args>(args)...);
            };
            _binding = HandlerBinding::PointerMethod(target, MethodKey::Of(method));
        }
    }

    // Any other callable (a lambda, a bound functor): a fresh identity, shared by the copies of
    // this delegate, so keep the delegate to unsubscribe it.
    template <class F>
    requires(!delegate_detail::IsDelegate<std::decay_t<F>>::value && !delegate_detail::IsFunctionPointer<F> &&
             std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)  // NOLINT: lambdas convert to handlers
        : _call(std::forward<F>(callable)), _binding(HandlerBinding::Callable(nullptr)) {}

    // A callable that dies with `owner` (typically the component whose state it captures).
    template <class F>
    static Delegate Owned(engine::Object& owner, F&& callable) {
        Delegate delegate;
        delegate._call = [alive = engine::Ref<engine::Object>(&owner),
                          call = std::decay_t<F>(std::forward<F>(callable))](Args... args) -> R {
            if (alive.Get() == nullptr) return R();
            return call(std::forward<Args>(args)...);
        };
        delegate._binding = HandlerBinding::Callable(&owner);
        return delegate;
    }

    explicit operator bool() const { return static_cast<bool>(_call); }
    bool IsAlive() const { return _call && _binding.IsAlive(); }

    // Calls the operation; a dead or empty delegate does nothing (the bound call checks its own target, so
    // a call costs one liveness check).
    R operator()(Args... args) const {
        if (!_call) return R();
        return _call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const { return _binding == other._binding; }

private:
    std::function<R(Args...)> _call;
    HandlerBinding _binding;
};
