/*
 * Hands out SDL_ttf fonts from one shared table that owns them, so a repeated request costs only a
 * lookup. A request that misses the table starts SDL_ttf if it is not running yet.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
    : _regularPath("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
      _boldPath("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") {}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    CloseAll();
    if (TTF_WasInit() > 0) TTF_Quit();
}

void FontLibrary::SetFontFiles(std::string regular, std::string bold) {
    CloseAll();
    _regularPath = std::move(regular);
    _boldPath = std::move(bold);
}

void FontLibrary::CloseAll() {
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    _fonts.clear();
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    // Built from the clamped values, so 600 and 512 pixels share one font. The outline belongs in
    // the key because it is a setting of the open font itself.
    auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
    const std::string& path = FontFile(bold);
    // At 72 dpi a point is a pixel, so the size asked for is the em height in pixels.
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) throw std::runtime_error("Fonts: cannot open '" + path + "': " + TTF_GetError());
    if (outline > 0) TTF_SetFontOutline(font, outline);
    _fonts.emplace(key, font);
    return font;
}

}  // namespace engine
