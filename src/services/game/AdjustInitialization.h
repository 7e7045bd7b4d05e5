#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "services/game/AdjustTracker.h"

// The game's start of the analytics module, on a scene object placed by content: when created it starts
// the module (no user id) and then fills its tracker's level events.
class AdjustInitialization : public engine::Component {
public:
    // tracker: the game's tracker asset; the shared "AdjustTracker" asset when none is given.
    explicit AdjustInitialization(std::shared_ptr<AdjustTracker> tracker = nullptr)
        : _adjustTracker(std::move(tracker)) {}
    // A copy starts on its own.
    AdjustInitialization(const AdjustInitialization& other)
        : engine::Component(other), _adjustTracker(other._adjustTracker) {}

    void Awake() override;

    // The start-up routine; complete once the module has started and the level events are filled.
    const engine::Task<>& StartUp() const { return _startUp; }

private:
    static engine::Task<> Run(std::shared_ptr<AdjustTracker> tracker);

    std::shared_ptr<AdjustTracker> _adjustTracker;
    engine::Task<> _startUp;
};
