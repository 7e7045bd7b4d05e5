#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace task_detail {

// Finishes the joint task once every input has: faulted with the first faulted input's exception (in
// input order), else canceled if any input was, else with the inputs' results in input order.
template <class T, class Result>
class Join {
public:
    static Task<Result> Start(std::vector<Task<T>> tasks) {
        auto join = std::shared_ptr<Join>(new Join(std::move(tasks)));
        if (join->_tasks.empty()) {
            join->Finish();
        } else {
            // A finished input runs its continuation at once, and the last one empties _tasks: walk a copy.
            const std::vector<Task<T>> inputs = join->_tasks;
            for (const Task<T>& task : inputs) {
                task.SharedState()->ThenInline([join] {
                    if (--join->_remaining == 0) join->Finish();
                });
            }
        }
        return Task<Result>(join->_state);
    }

private:
    explicit Join(std::vector<Task<T>> tasks) : _tasks(std::move(tasks)), _remaining(_tasks.size()) {}

    void Finish() {
        std::vector<Task<T>> tasks = std::move(_tasks);
        bool canceled = false;
        for (const Task<T>& task : tasks) {
            if (std::exception_ptr error = task.Exception()) {
                _state->TrySetException(error);
                return;
            }
            canceled = canceled || task.IsCanceled();
        }
        if (canceled) {
            _state->TrySetCanceled();
        } else if constexpr (std::is_void_v<T>) {
            _state->TrySetResult({});
        } else {
            Result results;
            results.reserve(tasks.size());
            for (const Task<T>& task : tasks) results.push_back(task.Result());
            _state->TrySetResult(std::move(results));
        }
    }

    std::vector<Task<T>> _tasks;
    std::atomic<std::size_t> _remaining;
    std::shared_ptr<TaskState<Result>> _state = std::make_shared<TaskState<Result>>();
};

}  // namespace task_detail

// A task that finishes when all the given tasks have; see task_detail::Join for its outcome.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    return task_detail::Join<T, std::vector<T>>::Start(std::move(tasks));
}

inline Task<> WhenAll(std::vector<Task<>> tasks) { return task_detail::Join<void, void>::Start(std::move(tasks)); }

}  // namespace engine
