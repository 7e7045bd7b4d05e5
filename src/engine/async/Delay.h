#pragma once

#include "engine/async/Task.h"

namespace engine {

// A task that completes once the runtime's clock (the virtual clock in tests) has moved on by seconds.
// Checked once per frame, before input, so it completes in the first frame at or after that time and
// its awaiter resumes in the frame after. Zero or less: an already completed task. Main thread only.
Task<> Delay(double seconds);

}  // namespace engine
