#pragma once

#include <typeindex>
#include <unordered_set>

#include "engine/runtime/RuntimeSystem.h"

// Which singleton types have received the application-quit callback in the current run. Kept by the runtime,
// so the flags last exactly as long as the run (in the program, the process; in tests, one runtime) and a
// new runtime starts with none.
class SingletonQuitFlags : public engine::RuntimeSystem {
public:
    static void MarkQuitting(std::type_index singletonType);
    // True for a type whose instance got the quit callback in this run, and for every type once the run's
    // shutdown has removed its systems (nothing can be found or created then).
    static bool IsQuitting(std::type_index singletonType);

private:
    std::unordered_set<std::type_index> _quitting;
};
