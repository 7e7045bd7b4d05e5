#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "ui/widgets/InstanceEvent.h"

// A repeating timer: once started it raises OnUpdatedTimer every DelayInSeconds seconds of game time until
// it is stopped or disabled.
class TimerManager : public engine::Component {
public:
    TimerManager() = default;
    // A copy takes the delay; it is not running.
    TimerManager(const TimerManager& other) : Component(other), _delayInSeconds(other._delayInSeconds) {}

    InstanceEvent<> OnUpdatedTimer;

    // Starts the timer; a timer already running starts over, so one timer never ticks twice.
    void StartTimer();
    // The same, under the name the scene binds.
    void LaunchTimer() { StartTimer(); }
    void StopTimer();
    void OnDisable() override;

    bool IsRunning() const { return static_cast<bool>(_routine); }
    float DelayInSeconds() const { return _delayInSeconds; }
    void SetDelayInSeconds(float seconds) { _delayInSeconds = seconds; }

private:
    engine::Routine Tick();

    float _delayInSeconds = 1.0f;
    engine::RoutineHandle _routine;
};
