#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextImage.h"
#include "engine/render/TextRenderer.h"

namespace engine {

// Text in the world, at its object's transform: sizes are in world units, and the text is drawn at the
// pixel size it has on screen so it stays sharp at any zoom. Horizontal alignment also places the text:
// left-aligned text starts at the object's origin, centred text is centred on it, right-aligned text ends
// there; vertically it is centred. Colour tags ("<color=red>...</color>") apply unless rich text is off.
class Label final : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Em height in world units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    // World units around every glyph.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    // Lines break between words to stay within this many world units; 0 keeps lines as written.
    float WrapWidth() const { return _wrapWidth; }
    void SetWrapWidth(float width) { _wrapWidth = width; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    // Size of the text in world units (at scale 1).
    Vector2 PreferredSize() const;

    void Draw(const DrawContext& context) override;

private:
    // The style for a font of `fontPixels`, every length scaled to match.
    TextStyle StyleAt(float fontPixels) const;

    std::string _text;
    float _fontSize = 0.5f;
    Color _color = Color::White();
    TextAlignment _alignment = TextAlignment::Center;
    bool _bold = false;
    bool _richText = true;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Color::Black();
    float _wrapWidth = 0.0f;
    float _lineSpacing = 1.0f;
    TextImage _image;
};

}  // namespace engine
