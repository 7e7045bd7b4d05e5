/*
 * Compares two rectangles edge by edge and turns one into text for messages.
 */
#include "support/ScreenRects.h"

namespace support {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // With an outer left edge at 10, an inner one at 9.6 passes and 9.4 fails.
    constexpr float Slack = 0.5f;
    return inner.XMin() >= outer.XMin() - Slack && inner.XMax() <= outer.XMax() + Slack &&
           inner.YMin() >= outer.YMin() - Slack && inner.YMax() <= outer.YMax() + Slack;
}

std::string Describe(const engine::Rect& rect) {
    return "[" + std::to_string(rect.XMin()) + ", " + std::to_string(rect.YMin()) + " .. " +
           std::to_string(rect.XMax()) + ", " + std::to_string(rect.YMax()) + "]";
}

}  // namespace support
