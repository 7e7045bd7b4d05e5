/*
 * Stores the singleton types that have quit in a system of the current runtime and answers queries
 * from it.
 */
#include "core/singleton/SingletonQuitFlags.h"

#include "engine/runtime/Runtime.h"

void SingletonQuitFlags::MarkQuitting(std::type_index singletonType) {
    engine::Runtime::Require().GetOrAddSystem<SingletonQuitFlags>()._quitting.insert(singletonType);
}

bool SingletonQuitFlags::IsQuitting(std::type_index singletonType) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) return false;
    // During shutdown the system is only looked up, not added; if it is gone, each type counts as
    // quitting.
    if (runtime->IsShuttingDown()) {
        const SingletonQuitFlags* flags = runtime->GetSystem<SingletonQuitFlags>();
        return flags == nullptr || flags->_quitting.count(singletonType) != 0;
    }
    return runtime->GetOrAddSystem<SingletonQuitFlags>()._quitting.count(singletonType) != 0;
}
