/*
 * Draws a text image with its pivot on a screen point, and is registered with the render system
 * only while enabled.
 */
#include "engine/render/ScreenLabel.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void ScreenLabel::DrawScreen(RenderTarget& target) {
    const std::shared_ptr<Texture>& image = _image.Get(_text, _style);
    if (!image) return;
    auto w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
    // Target rows run from the top; the position counts from the bottom.
    float left = _position.x - _pivot.x * w;
    // With a target height of 600, position 100, pivot 0.5 and an image 20 high, the top row is
    // 600 - 100 - 10 = 490.
    float top = static_cast<float>(target.Height()) - _position.y - (1.0f - _pivot.y) * h;
    target.DrawImage(*image, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

void ScreenLabel::OnEnable() {
    Runtime::Require().GetOrAddSystem<RenderSystem>().AddScreenDrawer(*this);
}

void ScreenLabel::OnDisable() {
    // Uses the plain lookup so that disabling does not create a render system.
    if (auto* system = Runtime::Require().GetSystem<RenderSystem>()) system->RemoveScreenDrawer(*this);
}

}  // namespace engine
