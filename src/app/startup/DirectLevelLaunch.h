#pragma once

#include <optional>

#include "engine/runtime/RuntimeSystem.h"

// A developer's request, made before the first scene loads, to start the run in level N: start-up then opens
// the game view on that level in place of the terms and first-round checks. Kept per run.
class DirectLevelLaunch final : public engine::RuntimeSystem {
public:
    static void Request(int levelNum);
    // The pending request, cleared by taking it; none when there is none.
    static std::optional<int> Take();
    // A launch was requested for this run, whether start-up has taken it yet or not.
    static bool WasRequested();

private:
    std::optional<int> _levelNum;
    bool _requested = false;
};
