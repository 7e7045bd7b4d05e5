#pragma once

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/async/Task.h"

namespace engine {

// A task finished by hand, from any thread; whoever awaits its task still resumes on the main thread, in
// a later frame. Copies share one task. When the last copy goes away while the task still runs, the task
// is canceled, so no awaiter waits forever on a source that no one can finish any more.
template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename task_detail::TaskState<T>::Value;

    TaskCompletionSource() : _owner(std::make_shared<Owner>()) {}

    Task<T> GetTask() const { return Task<T>(_owner->state); }

    // The Try forms report whether this call finished the task; the others throw std::logic_error when
    // it had already finished.
    bool TrySetResult(Value value = {}) const { return _owner->state->TrySetResult(std::move(value)); }
    bool TrySetException(std::exception_ptr error) const { return _owner->state->TrySetException(std::move(error)); }
    bool TrySetCanceled() const { return _owner->state->TrySetCanceled(); }
    void SetResult(Value value = {}) const { Require(TrySetResult(std::move(value))); }
    void SetException(std::exception_ptr error) const { Require(TrySetException(std::move(error))); }
    void SetCanceled() const { Require(TrySetCanceled()); }

private:
    struct Owner {
        std::shared_ptr<task_detail::TaskState<T>> state = std::make_shared<task_detail::TaskState<T>>();
        ~Owner() { state->TrySetCanceled(); }
    };

    static void Require(bool finished) {
        if (!finished) throw std::logic_error("The task has already finished");
    }

    std::shared_ptr<Owner> _owner;
};

}  // namespace engine
