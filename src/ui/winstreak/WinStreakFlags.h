#pragma once

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/winstreak/WinStreakFlag.h"

// The flags of one stop of the win-streak bar: shown at once, or raised one after another.
class WinStreakFlags : public engine::Component {
public:
    WinStreakFlags() = default;
    WinStreakFlags(float delayAnimation, std::vector<engine::Ref<WinStreakFlag>> flags)
        : _delayAnimation(delayAnimation), _flags(std::move(flags)) {}

    void EnableAllFlags();
    void DisableAllFlags();
    // Flag i rises after i times the delay.
    void PlayAnimationActivateFlags();

    const std::vector<engine::Ref<WinStreakFlag>>& Flags() const { return _flags; }

private:
    engine::Routine ActivateFlag(engine::Ref<WinStreakFlag> flag, float delay);

    float _delayAnimation = 0.1f;
    std::vector<engine::Ref<WinStreakFlag>> _flags;
};
