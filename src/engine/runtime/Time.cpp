/*
 * Forwards to the current runtime and keeps no state of its own. Access goes through
 * Runtime::Require(), so a call without a runtime throws std::logic_error.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Runtime.h"

namespace engine {

float Time::DeltaTime() { return Runtime::Require().DeltaTime(); }
float Time::UnscaledDeltaTime() { return Runtime::Require().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return Runtime::Require().Options().fixedDeltaTime; }
// A float grows coarse with time: past 262144 seconds, about three days, it moves in steps of 1/32
// s.
float Time::ElapsedTime() { return static_cast<float>(Runtime::Require().GameTime()); }
double Time::ElapsedTimeAsDouble() { return Runtime::Require().GameTime(); }
float Time::UnscaledTime() { return static_cast<float>(Runtime::Require().UnscaledGameTime()); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Runtime::Require().RealtimeSinceStartup()); }
uint64_t Time::FrameCount() { return Runtime::Require().FrameCount(); }
float Time::TimeScale() { return Runtime::Require().TimeScale(); }
void Time::SetTimeScale(float scale) { Runtime::Require().SetTimeScale(scale); }

}  // namespace engine
