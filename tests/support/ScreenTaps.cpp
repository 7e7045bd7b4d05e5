#include "support/ScreenTaps.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessHarness.h"

namespace support {

engine::Vector2 ScreenMiddle(const engine::GameObject& element) {
    engine::Canvas::ForceUpdateCanvases();
    const auto* rect = element.GetComponent<engine::RectTransform>();
    if (rect == nullptr) throw std::invalid_argument(element.Name() + " is no screen element");
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

void TapElement(HeadlessHarness& harness, const engine::GameObject& element) {
    engine::InputSystem::Require().ScriptTap(ScreenMiddle(element));
    harness.RunFrames(2);
}

}  // namespace support
