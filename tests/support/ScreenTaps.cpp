/*
 * Taps an element's middle, then runs the two frames that press and release need.
 */
#include "support/ScreenTaps.h"

#include "program/ScreenTaps.h"
#include "support/HeadlessHarness.h"

namespace support {

void TapElement(HeadlessHarness& harness, const engine::GameObject& element) {
    ScreenTaps::Tap(ScreenTaps::MiddleOf(element));
    harness.RunFrames(2);
}

}  // namespace support
