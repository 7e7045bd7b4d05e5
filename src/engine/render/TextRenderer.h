#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    float fontSize = 32.0f;  // em height in pixels
    bool bold = false;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Left;
    float outlineWidth = 0.0f;  // pixels around every glyph
    Color outlineColor = Color::Black();
    bool richText = true;      // colour tags
    float lineSpacing = 1.0f;  // times the font's line height
    float wrapWidth = 0.0f;    // pixels; 0 keeps lines as written

    bool operator==(const TextStyle&) const = default;
};

// Lays out and draws text with the library's fonts: lines split at '\n' and, when a wrap width is set,
// between words; each line aligned within the widest. Works without a display.
class TextRenderer {
public:
    // Size in pixels of the picture Render makes; (0, 0) for empty text.
    static Vector2 Measure(std::string_view text, const TextStyle& style);
    // The text as a picture (premultiplied), or null for empty text. Throws when the font cannot be opened.
    static std::shared_ptr<Texture> Render(std::string_view text, const TextStyle& style);
};

}  // namespace engine
