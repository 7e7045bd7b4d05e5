/*
 * Keeps a level number that can be taken once and a flag that stays set, both in a system of the
 * current runtime. Request creates that system on demand, while the readers only look it up, so a
 * run without a request answers none and false.
 */
#include "app/startup/DirectLevelLaunch.h"

#include "engine/runtime/Runtime.h"

void DirectLevelLaunch::Request(int levelNum) {
    DirectLevelLaunch& launch = engine::Runtime::Require().GetOrAddSystem<DirectLevelLaunch>();
    launch._levelNum = levelNum;
    launch._requested = true;
}

std::optional<int> DirectLevelLaunch::Take() {
    DirectLevelLaunch* launch = engine::Runtime::Require().GetSystem<DirectLevelLaunch>();
    if (launch == nullptr) return std::nullopt;
    std::optional<int> levelNum = launch->_levelNum;
    // Only the number goes: after Request(5) the first Take gives 5, the next gives none, and
    // WasRequested stays true.
    launch->_levelNum.reset();
    return levelNum;
}

bool DirectLevelLaunch::WasRequested() {
    const DirectLevelLaunch* launch = engine::Runtime::Require().GetSystem<DirectLevelLaunch>();
    return launch != nullptr && launch->_requested;
}
