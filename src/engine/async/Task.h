#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/MainThreadInbox.h"
#include "engine/async/TaskState.h"
#include "engine/async/TaskStatus.h"

namespace engine {

template <class T>
class Task;

namespace task_detail {

// A coroutine waiting for a task. The job that resumes it owns it: if that job is dropped without
// running (the runtime shut down), the coroutine's frame is destroyed, which cancels its own task.
class SuspendedFrame {
public:
    explicit SuspendedFrame(std::coroutine_handle<> handle) : _handle(handle) {}
    ~SuspendedFrame() {
        if (_handle) _handle.destroy();
    }
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;

    void Resume() { std::exchange(_handle, {}).resume(); }

private:
    std::coroutine_handle<> _handle;
};

// Every task coroutine's promise carries this, so that only task coroutines may await a task.
struct TaskPromiseTag {};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    bool await_ready() const { return _state->Status() != TaskStatus::Running; }
    template <class AwaitingPromise>
    void await_suspend(std::coroutine_handle<AwaitingPromise> handle) {
        // Other coroutine types (routines) have owners that may destroy them while suspended, which
        // the resume job could not know about; they wait with WaitUntil(task.IsCompleted) instead.
        static_assert(std::is_base_of_v<TaskPromiseTag, AwaitingPromise>,
                      "Only a Task coroutine can co_await a Task; a routine waits with WaitUntil");
        // Find the inbox first: if there is none this throws while the coroutine is still ours to resume.
        std::shared_ptr<MainThreadInbox> inbox = MainThreadInbox::Current();
        auto frame = std::make_shared<SuspendedFrame>(handle);
        _state->Then(inbox, [frame] { frame->Resume(); });
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            _state->Get();
        } else {
            return _state->Get();
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class PromiseBase : public TaskPromiseTag {
public:
    PromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    // A frame destroyed before it finished (its wait was dropped at shutdown) cancels its task.
    ~PromiseBase() { _state->TrySetCanceled(); }

    Task<T> get_return_object() { return Task<T>(_state); }
    // Runs at once up to its first wait, like the platform's asynchronous methods.
    std::suspend_never initial_suspend() noexcept { return {}; }
    // Nothing resumes a finished coroutine, so its frame goes away by itself.
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _state->TrySetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class Promise : public PromiseBase<T> {
public:
    template <class U>
    void return_value(U&& value) {
        this->_state->TrySetResult(T(std::forward<U>(value)));
    }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    void return_void() { _state->TrySetResult({}); }
};

}  // namespace task_detail

// The outcome of asynchronous work, and a C++20 coroutine type:
//
//   Task<std::string> Fetch() { HttpResponse r = co_await client.SendAsync(request); co_return r.Text(); }
//
// A coroutine runs at once up to its first co_await of an unfinished task. Its continuation then always
// runs on the main thread, at the start of a later frame, whichever thread finished the awaited task.
// Awaiting a finished task goes on at once. Copies share one outcome. Awaiting and ContinueWith are main
// thread only; Status and the completion source work from any thread. A routine (engine::Routine) does
// not co_await a task; it waits for one it keeps in its frame:
//   const Task<int>* awaited = &task;
//   co_await WaitUntil([awaited] { return awaited->IsCompleted(); });
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = task_detail::Promise<T>;
    using State = task_detail::TaskState<T>;

    Task() = default;  // no task: IsValid() is false
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto state = std::make_shared<State>();
        state->TrySetResult({});
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<State>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The value of a finished task; rethrows its exception, TaskCanceled when canceled, std::logic_error
    // while it runs.
    decltype(auto) Result() const {
        if constexpr (std::is_void_v<T>) {
            Checked().Get();
        } else {
            return static_cast<const T&>(Checked().Get());
        }
    }
    // The exception of a faulted task, null otherwise.
    std::exception_ptr Exception() const { return Checked().Exception(); }

    // Runs continuation on the main thread in a later frame once the task has finished (also when it
    // already has). Dropped without running if the runtime shuts down first.
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        Checked().Then(MainThreadInbox::Current(), [state = _state, continuation = std::move(continuation)] {
            continuation(Task(state));
        });
    }

    task_detail::TaskAwaiter<T> operator co_await() const { return task_detail::TaskAwaiter<T>(CheckedPtr()); }

    const std::shared_ptr<State>& SharedState() const { return CheckedPtr(); }

private:
    const std::shared_ptr<State>& CheckedPtr() const {
        if (!_state) throw std::logic_error("The task is empty");
        return _state;
    }
    State& Checked() const { return *CheckedPtr(); }

    std::shared_ptr<State> _state;
};

}  // namespace engine
