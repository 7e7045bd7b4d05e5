#include "support/ScreenRects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace support {

engine::Rect ScreenRect(engine::GameObject& element) {
    engine::RectTransform& rect = engine::RectTransform::Of(element);
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(rect, corners[0]);
    const engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(rect, corners[2]);
    return engine::Rect::MinMax(low.x, low.y, high.x, high.y);
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float Slack = 0.5f;
    return inner.XMin() >= outer.XMin() - Slack && inner.XMax() <= outer.XMax() + Slack &&
           inner.YMin() >= outer.YMin() - Slack && inner.YMax() <= outer.YMax() + Slack;
}

std::string Describe(const engine::Rect& rect) {
    return "[" + std::to_string(rect.XMin()) + ", " + std::to_string(rect.YMin()) + " .. " +
           std::to_string(rect.XMax()) + ", " + std::to_string(rect.YMax()) + "]";
}

}  // namespace support
