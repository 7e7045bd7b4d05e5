#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/MainThreadInbox.h"
#include "engine/async/TaskStatus.h"

namespace engine::task_detail {

// Logs an exception that no one awaited or read before its task went away.
void LogUnobservedException(const std::exception_ptr& error) noexcept;

// What Task, TaskCompletionSource and the combinators share: the outcome, set once from any thread, and
// the jobs waiting for it.
template <class T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState() {
        if (_status == TaskStatus::Faulted && !_observed) LogUnobservedException(_exception);
    }

    bool TrySetResult(Value value) {
        return Finish(TaskStatus::RanToCompletion, [&] { _value.emplace(std::move(value)); });
    }
    bool TrySetException(std::exception_ptr error) {
        return Finish(TaskStatus::Faulted, [&] { _exception = std::move(error); });
    }
    bool TrySetCanceled() {
        return Finish(TaskStatus::Canceled, [] {});
    }

    // Runs job through inbox (on the main thread, in a later frame) once the task has finished, also when
    // it already has. If the inbox is closed by then, the job is destroyed without running.
    void Then(const std::shared_ptr<MainThreadInbox>& inbox, std::function<void()> job) {
        Register({inbox, std::move(job), false});
    }
    // Runs job on the thread that finishes the task, or here when it already has. For short, thread-safe
    // bookkeeping of the combinators only.
    void ThenInline(std::function<void()> job) { Register({{}, std::move(job), true}); }

    TaskStatus Status() const {
        std::lock_guard lock(_mutex);
        return _status;
    }

    // The outcome once finished: the value, or the task's exception, or TaskCanceled.
    const Value& Get() const {
        switch (Status()) {
            case TaskStatus::RanToCompletion: return *_value;
            case TaskStatus::Faulted:
                _observed = true;
                std::rethrow_exception(_exception);
            case TaskStatus::Canceled: throw TaskCanceled();
            case TaskStatus::Running: break;
        }
        throw std::logic_error("The task has not finished yet");
    }
    std::exception_ptr Exception() const {
        if (Status() != TaskStatus::Faulted) return nullptr;
        _observed = true;
        return _exception;
    }

private:
    struct Continuation {
        std::weak_ptr<MainThreadInbox> inbox;
        std::function<void()> job;
        bool runInline;
    };

    template <class Store>
    bool Finish(TaskStatus status, Store store) {
        std::vector<Continuation> continuations;
        {
            std::lock_guard lock(_mutex);
            if (_status != TaskStatus::Running) return false;
            store();
            _status = status;
            continuations.swap(_continuations);
        }
        for (Continuation& continuation : continuations) Dispatch(continuation);
        return true;
    }

    void Register(Continuation continuation) {
        {
            std::lock_guard lock(_mutex);
            _observed = true;
            if (_status == TaskStatus::Running) {
                _continuations.push_back(std::move(continuation));
                return;
            }
        }
        Dispatch(continuation);
    }

    static void Dispatch(Continuation& continuation) {
        if (continuation.runInline) {
            continuation.job();
        } else if (auto inbox = continuation.inbox.lock()) {
            inbox->Post(std::move(continuation.job));
        }
    }

    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Running;
    std::optional<Value> _value;
    std::exception_ptr _exception;
    mutable std::atomic<bool> _observed = false;
    std::vector<Continuation> _continuations;
};

}  // namespace engine::task_detail
