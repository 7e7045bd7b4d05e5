#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

namespace engine {

struct RoutineState;

// Identifies a started routine; empty when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A timed routine: a C++20 coroutine owned by a component (Component::StartCoroutine). It runs at once up to
// its first wait and resumes in the frame phase its wait names:
//   co_await WaitForSeconds(s)     after the frame's updates, once s seconds of game time have passed
//   co_await NextFrame()           after the next frame's updates
//   co_await WaitForFixedUpdate()  after the next physics step
//   co_await WaitForEndOfFrame()   after this frame is drawn
//   co_await WaitUntil(predicate)  after the updates of the first frame in which predicate() holds
//   co_await Other()               runs another routine nested, to its end
// A routine never resumes in the same frame phase in which it began to wait. Hold Refs, not raw pointers to
// other objects, across waits: only the owner is guaranteed alive while the routine runs.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }

    // Awaiting a routine runs it nested until it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, Seconds, SecondsRealtime, NextFrame, FixedUpdate, EndOfFrame, Until };

// A condition for WaitUntil, kept trivially copyable on purpose: g++ 12 destroys some temporaries inside a
// co_await expression twice, which is harmless only for trivially destructible ones. Capture pointers,
// references or plain values; for anything heavier, loop on NextFrame() instead.
class WaitCondition {
public:
    WaitCondition() = default;
    template <class F>
    WaitCondition(F predicate, bool negate = false) : _negate(negate) {  // NOLINT: built from a lambda
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "WaitUntil needs a trivially copyable condition (capture pointers or plain values)");
        static_assert(sizeof(F) <= sizeof(_storage), "WaitUntil condition captures too much");
        std::memcpy(_storage, &predicate, sizeof(F));
        _invoke = [](const void* storage) {
            // The bytes are a trivially copyable F, which the copy above brought to life.
            return static_cast<bool>((*std::launder(reinterpret_cast<const F*>(storage)))());
        };
    }
    explicit operator bool() const { return _invoke != nullptr; }
    bool operator()() const { return _invoke(_storage) != _negate; }

private:
    alignas(std::max_align_t) unsigned char _storage[48] = {};
    bool (*_invoke)(const void*) = nullptr;
    bool _negate = false;
};

struct RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}

    WaitKind kind;
    double seconds = 0.0;
    WaitCondition condition;
};

inline RoutineWait WaitForSeconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
inline RoutineWait WaitForSecondsRealtime(float seconds) { return {WaitKind::SecondsRealtime, seconds, {}}; }
inline RoutineWait NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline RoutineWait WaitForFixedUpdate() { return {WaitKind::FixedUpdate, 0.0, {}}; }
inline RoutineWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
template <class F>
RoutineWait WaitUntil(F predicate) {
    return {WaitKind::Until, 0.0, WaitCondition(predicate)};
}
template <class F>
RoutineWait WaitWhile(F predicate) {
    return {WaitKind::Until, 0.0, WaitCondition(predicate, true)};
}

}  // namespace engine
