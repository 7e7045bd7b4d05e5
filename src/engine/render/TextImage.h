#pragma once

#include <memory>
#include <string>

#include "engine/render/TextRenderer.h"

namespace engine {

// A text's picture, drawn again only when the text or its style changes. Labels keep one each.
class TextImage {
public:
    // The picture of `text` in `style` (null for empty text). Failures to draw are logged once per change
    // and give null.
    const std::shared_ptr<Texture>& Get(const std::string& text, const TextStyle& style);

private:
    std::string _text;
    TextStyle _style;
    bool _valid = false;
    std::shared_ptr<Texture> _image;
};

}  // namespace engine
