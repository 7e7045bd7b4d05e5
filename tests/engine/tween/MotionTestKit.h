#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "support/HeadlessHarness.h"

namespace motiontest {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Harness options with frames of a given length (up to a second, so long frames are not cut short).
inline engine::RuntimeOptions FramesOf(float seconds) {
    auto options = support::HeadlessHarness::DefaultOptions();
    options.frameTime = seconds;
    options.maximumDeltaTime = 1.0f;
    return options;
}

}  // namespace motiontest
