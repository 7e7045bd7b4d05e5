#pragma once

#include "core/singleton/Singleton.h"

// Shows the player a group to pop after a while without a move.
class HintManager : public Singleton<HintManager> {
public:
    HintManager() = default;
    HintManager(const HintManager&) = default;

    using engine::Component::StopCoroutine;
    // Stops every routine of the hint manager, which ends its hint loop.
    void StopCoroutine() { StopAllCoroutines(); }
};
