#pragma once

#include <cstdint>

namespace engine {

// Game time of the current runtime. Inside FixedUpdate, DeltaTime() is the fixed delta.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    // Seconds of scaled game time since the runtime started.
    static float ElapsedTime();
    static double ElapsedTimeAsDouble();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
