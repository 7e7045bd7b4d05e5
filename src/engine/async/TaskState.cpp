/*
 * Writes the exception of a failed, unobserved task to the error log; TaskState's destructor calls
 * it.
 */
#include "engine/async/TaskState.h"

#include <string>

#include "engine/runtime/Debug.h"

namespace engine::task_detail {

void LogUnobservedException(const std::exception_ptr& error) noexcept {
    try {
        // An exception_ptr has no message to read, so it is rethrown and caught by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("A task failed and no one awaited it: ") + e.what());
    } catch (...) {
        Debug::LogError("A task failed and no one awaited it: unknown exception");
    }
}

}  // namespace engine::task_detail
