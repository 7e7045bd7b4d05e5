#pragma once

#include "field/treasure/SelfCollectingObjectAbstract.h"

// The pearl a broken pearl shell leaves: 0.1 s after it appears it flies to its goal counter and asks for
// its next state (a new shell). The spawner never places one on its own account.
class Pearl final : public SelfCollectingObjectAbstract {
public:
    static constexpr float LaunchDelay = 0.1f;

    Pearl() = default;
    Pearl(const Pearl&) = default;

    // Editor-set: the kind asked for when the pearl leaves.
    PrefabName _shellNextState = PrefabName::Non;

protected:
    PrefabName NextState() const override { return _shellNextState; }
    float CollectDelay() const override { return LaunchDelay; }
};
