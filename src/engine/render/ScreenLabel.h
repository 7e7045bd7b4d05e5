#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/ScreenSpaceDrawer.h"
#include "engine/render/TextImage.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"

namespace engine {

// Text over the world at a screen point, sized in pixels: overlays such as a frame-rate meter. It draws as a
// screen-space drawer while enabled; the pivot (0..1 of the text's box, from its lower-left corner) sits on
// the point.
class ScreenLabel final : public Component, public ScreenSpaceDrawer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    TextStyle& Style() { return _style; }
    const TextStyle& Style() const { return _style; }
    // Pixels from the screen's lower-left corner.
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) { _position = position; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    void SetDrawOrder(DrawOrder order) { _order = order; }

    DrawOrder ScreenDrawOrder() const override { return _order; }
    void DrawScreen(RenderTarget& target) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _text;
    TextStyle _style;
    Vector2 _position{};
    Vector2 _pivot{0.5f, 0.5f};
    DrawOrder _order{};
    TextImage _image;
};

}  // namespace engine
