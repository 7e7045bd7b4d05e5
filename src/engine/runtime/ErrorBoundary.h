#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/runtime/Debug.h"

namespace engine {

// Runs f; an exception is logged with what was running, and the caller goes on. The runtime wraps every
// callback, routine step, event handler chain and animation event in one of these.
template <class F>
void RunGuarded(std::string_view what, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}

}  // namespace engine
