#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class Component;

struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;  // the owner stops its routines before it goes away
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    uint64_t waitFrame = 0;
    uint64_t waitFixedStep = 0;
    int waitPhase = 0;
    WaitCondition condition;
    bool finished = false;
    bool running = false;
    class RoutineScheduler* scheduler = nullptr;
};

// Runs the routines of all components, in the order they were started. Owned by the runtime.
class RoutineScheduler {
public:
    // Frame phases in which waits are checked; a wait never completes in the phase occurrence it began in.
    enum Phase : int { PhaseFixed = 1, PhaseUpdate = 2, PhaseEndOfFrame = 3 };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);

    void RunFixedStep();
    void RunUpdate();
    void RunEndOfFrame();
    size_t ActiveCount() const;

    // Clock values the waits compare against; the runtime keeps them current.
    double gameTime = 0.0;
    double realTime = 0.0;
    uint64_t frame = 0;
    uint64_t fixedStep = 0;
    int phase = 0;

private:
    friend struct RoutineWait;
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool Due(const RoutineState& state) const;
    void RunPhase(Phase phase);
    void Compact();

    std::vector<std::unique_ptr<RoutineState>> _routines;
    uint64_t _nextId = 1;
    int _passDepth = 0;
};

}  // namespace engine
