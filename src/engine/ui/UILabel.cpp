/*
 * Measures, fits and draws a block of text inside a rectangle given in canvas units. StyleAt turns
 * those units into pixels for the text renderer. Measure works at a fixed pixel size and scales
 * the result back, while Draw uses the scale found on the target. Drawing and preferred size both
 * take their font size from ShownFontSize, which with auto size goes through a cached fit.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/render/Sprite.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Measuring happens at this font size in pixels and is scaled, so it needs no canvas.
constexpr float MeasurePixels = 100.0f;
}  // namespace

TextStyle UILabel::StyleAt(float fontSize, float pixelsPerUnit, float wrapWidth) const {
    TextStyle style;
    style.fontSize = std::clamp(std::round(fontSize * pixelsPerUnit), 1.0f, 512.0f);
    // The scale left after rounding, used for outline and wrap width so they match the glyphs:
    // size 36 at 0.7 pixels per unit is 25.2, rounded to 25, so k is about 0.694. A font size of
    // zero would divide by zero, hence the fallback.
    float k = fontSize > 0.0f ? style.fontSize / fontSize : pixelsPerUnit;
    style.bold = _bold;
    style.color = GetColor();
    style.alignment = _alignment;
    style.outlineWidth = _outlineWidth * k;
    style.outlineColor = _outlineColor;
    style.richText = _richText;
    style.lineSpacing = _lineSpacing;
    style.wrapWidth = wrapWidth > 0.0f ? wrapWidth * k : 0.0f;
    return style;
}

Vector2 UILabel::Measure(float fontSize, float wrapWidth) const {
    if (_text.empty() || fontSize <= 0.0f) return {};
    TextStyle style = StyleAt(fontSize, MeasurePixels / fontSize, wrapWidth);
    try {
        return TextRenderer::Measure(_text, style) * (fontSize / style.fontSize);
    } catch (const std::exception& e) {
        // A failed measurement counts as zero size, so layout carries on.
        Debug::LogError(std::string("Label: ") + e.what());
        return {};
    }
}

float UILabel::FitFontSize(Vector2 size) const {
    // Serves only as a cache key: it gathers the settings that affect the look, so changing one of
    // them triggers a new fit.
    TextStyle style = StyleAt(_fontSizeMax, 1.0f, _wordWrapping ? size.x : 0.0f);
    if (_fit.valid && _fit.text == _text && _fit.size == size && _fit.style == style &&
        _fit.min == _fontSizeMin && _fit.max == _fontSizeMax)
        return _fit.fontSize;
    _fit = {_text, size, style, _fontSizeMin, _fontSizeMax, FittedFontSize(size), true};
    return _fit.fontSize;
}

float UILabel::FittedFontSize(Vector2 size) const {
    float lo = std::min(_fontSizeMin, _fontSizeMax), hi = std::max(_fontSizeMin, _fontSizeMax);
    auto fits = [&](float fontSize) {
        Vector2 measured = Measure(fontSize, _wordWrapping ? size.x : 0.0f);
        return measured.x <= size.x + 0.5f && measured.y <= size.y + 0.5f;
    };
    // Past these two checks lo fits and hi does not, and the loop keeps it so. From 18 to 72 with
    // 50 the largest that fits, it tries 45, 58, 51, 48, 49, 50 and returns 50.
    if (fits(hi)) return hi;
    if (!fits(lo)) return lo;
    // Whole steps are as fine as fonts are opened.
    while (hi - lo > 1.0f) {
        float mid = std::floor((lo + hi) * 0.5f);
        // Fractional limits can round mid down to lo or below: 18.2 and 19.4 give 18. Going on
        // could return a size under the minimum or loop forever.
        if (mid <= lo) break;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

float UILabel::ShownFontSize() const {
    if (!_autoSize) return _fontSize;
    return FitFontSize(GetRectTransform().Size());
}

Vector2 UILabel::PreferredSize() const {
    float fontSize = ShownFontSize();
    Vector2 oneLine = Measure(fontSize, 0.0f);
    float width = GetRectTransform().Size().x;
    float height = _wordWrapping && width > 0.0f ? Measure(fontSize, width).y : oneLine.y;
    return {oneLine.x, height};
}

void UILabel::SetNativeSize() {
    GetRectTransform().SetSizeDelta(Measure(ShownFontSize(), 0.0f));
}

void UILabel::Draw(const UIDrawContext& context) {
    if (_text.empty()) return;
    Rect rect = GetRectTransform().GetRect();
    Matrix2D localToTarget = LocalToTarget(context);
    // Length of the local y axis on the target, which rotation leaves unchanged.
    float pixelsPerUnit = std::sqrt(localToTarget.c * localToTarget.c + localToTarget.d * localToTarget.d);
    float fontSize = ShownFontSize();
    if (pixelsPerUnit <= 0.0f || fontSize <= 0.0f) return;
    TextStyle style = StyleAt(fontSize, pixelsPerUnit, _wordWrapping ? rect.width : 0.0f);
    const std::shared_ptr<Texture>& image = _image.Get(_text, style);
    if (!image) return;
    // Drawn at the font's whole pixel size: that many pixels per canvas unit.
    float k = style.fontSize / fontSize;
    float w = static_cast<float>(image->Width()) / k, h = static_cast<float>(image->Height()) / k;
    float x = _alignment == TextAlignment::Left     ? rect.XMin()
              : _alignment == TextAlignment::Center ? rect.Center().x - w * 0.5f
                                                    : rect.XMax() - w;
    float y = _verticalAlignment == VerticalAlignment::Top      ? rect.YMax() - h
              : _verticalAlignment == VerticalAlignment::Middle ? rect.Center().y - h * 0.5f
                                                                : rect.YMin();
    // Pivot at the lower left corner, matching x and y, and k pixels per unit, so that one texel
    // covers about one target pixel.
    Sprite sprite(image, {}, {0.0f, 0.0f}, k);
    SpriteDrawOptions options;
    options.tint = CurrentTint();
    options.tint.a *= context.alpha;
    Matrix2D place{1.0f, 0.0f, 0.0f, 1.0f, x, y};
    context.target.DrawSprite(sprite, localToTarget * place, options);
}

}  // namespace engine
