#pragma once

#include <string>

#include "engine/render/TextImage.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class VerticalAlignment { Top, Middle, Bottom };

// Rich text on a canvas, laid out in its RectTransform: sizes are canvas units, lines wrap at the
// rectangle's width unless word wrapping is off, and the text block is aligned inside the rectangle
// horizontally and vertically. Colour tags ("<color=red>...</color>") apply unless rich text is off. With
// auto size the font shrinks (down to FontSizeMin) or grows (up to FontSizeMax) until the text just fits. The
// text is drawn at the pixel size it has on screen, so it stays sharp at any canvas scale.
class UILabel final : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Em height in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return _verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment alignment) { _verticalAlignment = alignment; }
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wrap) { _wordWrapping = wrap; }
    // Canvas units around every glyph.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; }
    float FontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(float size) { _fontSizeMin = size; }
    float FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(float size) { _fontSizeMax = size; }

    // The font size in use: FontSize, or the fitted one with auto size.
    float ShownFontSize() const;
    // Canvas units: the width of the text on one line per paragraph, and its height when wrapped at the
    // rectangle's width.
    Vector2 PreferredSize() const override;
    void SetNativeSize() override;

    void Draw(const UIDrawContext& context) override;

private:
    // The style at `pixelsPerUnit` pixels per canvas unit, wrapping at `wrapWidth` canvas units (0: no wrap).
    TextStyle StyleAt(float fontSize, float pixelsPerUnit, float wrapWidth) const;
    // The size of the text in canvas units.
    Vector2 Measure(float fontSize, float wrapWidth) const;
    float FitFontSize(Vector2 size) const;
    float FittedFontSize(Vector2 size) const;

    std::string _text;
    float _fontSize = 36.0f;
    bool _bold = false;
    bool _richText = true;
    TextAlignment _alignment = TextAlignment::Left;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Top;
    bool _wordWrapping = true;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Color::Black();
    float _lineSpacing = 1.0f;
    bool _autoSize = false;
    float _fontSizeMin = 18.0f;
    float _fontSizeMax = 72.0f;
    TextImage _image;
    // The last fitted size and what it was fitted for, as fitting measures the text several times.
    struct Fit {
        std::string text;
        Vector2 size;
        TextStyle style;
        float min = 0.0f;
        float max = 0.0f;
        float fontSize = 0.0f;
        bool valid = false;
    };
    mutable Fit _fit;
};

}  // namespace engine
