#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Measuring happens at this font size and is scaled, so it does not depend on any camera.
constexpr float MeasurePixels = 100.0f;
}  // namespace

TextStyle Label::StyleAt(float fontPixels) const {
    float perUnit = _fontSize > 0.0f ? fontPixels / _fontSize : 0.0f;
    TextStyle style;
    style.fontSize = fontPixels;
    style.bold = _bold;
    style.color = _color * MaterialColor();
    style.alignment = _alignment;
    style.outlineWidth = _outlineWidth * perUnit;
    style.outlineColor = _outlineColor;
    style.richText = _richText;
    style.lineSpacing = _lineSpacing;
    style.wrapWidth = _wrapWidth * perUnit;
    return style;
}

Vector2 Label::PreferredSize() const {
    if (_text.empty() || _fontSize <= 0.0f) return {};
    return TextRenderer::Measure(_text, StyleAt(MeasurePixels)) * (_fontSize / MeasurePixels);
}

void Label::Draw(const DrawContext& context) {
    if (_text.empty() || _fontSize <= 0.0f) return;
    // Draw the text at the pixel size it covers on screen, within what the font library offers.
    float scale = std::fabs(GetTransform().LossyScale().y);
    float fontPixels = std::clamp(std::round(_fontSize * scale * context.pixelsPerUnit), 1.0f, 512.0f);
    const std::shared_ptr<Texture>& image = _image.Get(_text, StyleAt(fontPixels));
    if (!image) return;
    float pivotX =
        _alignment == TextAlignment::Left ? 0.0f : (_alignment == TextAlignment::Center ? 0.5f : 1.0f);
    Sprite sprite(image, {}, {pivotX, 0.5f}, fontPixels / _fontSize);
    context.target.DrawSprite(sprite, context.worldToTarget * GetTransform().WorldMatrix());
}

}  // namespace engine
