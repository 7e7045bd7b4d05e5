/*
 * Keeps the picture of the latest text and style, and renders again only when either differs.
 */
#include "engine/render/TextImage.h"

#include <exception>

#include "engine/runtime/Debug.h"

namespace engine {

const std::shared_ptr<Texture>& TextImage::Get(const std::string& text, const TextStyle& style) {
    if (_valid && text == _text && style == _style) return _image;
    _text = text;
    _style = style;
    // Set before rendering, so a failure is remembered and not retried on every call.
    _valid = true;
    try {
        _image = TextRenderer::Render(text, style);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Text: ") + e.what());
        _image.reset();
    }
    return _image;
}

}  // namespace engine
