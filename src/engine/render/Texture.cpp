/*
 * Holds a picture as 32-bit ARGB pixels, colours premultiplied by alpha, in rows without padding.
 * Load reads an image and hands it to FromSurface, which converts the format and premultiplies;
 * StraightPixels divides the alpha out again. SetPixel and Fill raise the version themselves,
 * while code that writes through Pixels() has to call Invalidate for the change to show in it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/render/PixelFormat.h"
#include "engine/runtime/Debug.h"

namespace engine {

namespace pf = PixelFormat;

namespace {
// Atomic, so textures made on different threads get different ids. Counting starts at 1.
std::atomic<uint64_t> nextTextureId{1};
}

// Sizes below 1 become 1, so 0 by 50 makes a 1 by 50 picture, and every pixel starts transparent.
// The pixel count reads the clamped members, so they must be declared before _pixels.
Texture::Texture(int width, int height)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u),
      _id(nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromSurface(const SDL_Surface& surface) {
    // ConvertSurfaceFormat does not modify its source; SDL just lacks the const.
    SDL_Surface* argb =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0);  // NOLINT
    if (argb == nullptr)
        throw std::runtime_error(std::string("Texture: cannot convert surface: ") + SDL_GetError());
    auto texture = std::make_shared<Texture>(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Steps by the surface's pitch, which may be wider than the row's pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<ptrdiff_t>(y) * argb->pitch);
        uint32_t* out = texture->Pixels() + static_cast<size_t>(y) * texture->Width();
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = row[x];
            // Each colour is scaled by alpha over 255: red 200 at alpha 128 is stored as about
            // 100.
            uint32_t a = pf::A(p);
            out[x] =
                pf::Pack(a, pf::MulByte(pf::R(p), a), pf::MulByte(pf::G(p), a), pf::MulByte(pf::B(p), a));
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr)
        throw std::runtime_error("Texture: cannot read image '" + path + "': " + IMG_GetError());
    // FromSurface can throw, and the loaded surface has to be freed on that way out too.
    try {
        auto texture = FromSurface(*surface);
        SDL_FreeSurface(surface);
        return texture;
    } catch (...) {
        SDL_FreeSurface(surface);
        throw;
    }
}

Color Texture::GetPixel(int x, int y) const {
    return pf::ToColor(PixelAt(x, y));
}

void Texture::SetPixel(int x, int y, Color color) {
    // The coordinates index the pixels directly, so x and y must lie inside the picture.
    _pixels[static_cast<size_t>(y) * _width + x] = pf::FromColor(color);
    Invalidate();
}

void Texture::Fill(Color color) {
    std::fill(_pixels.begin(), _pixels.end(), pf::FromColor(color));
    Invalidate();
}

void Texture::Invalidate() {
    ++_version;
}

bool Texture::SavePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Debug::LogError("Cannot save '" + path + "': " + SDL_GetError());
        return false;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < _width; ++x) {
            // PNG keeps colours that are not multiplied by alpha, so pixels are converted through
            // Color instead of copied.
            Color c = pf::ToColor(PixelAt(x, y));
            row[x] = pf::Pack(pf::ToByte(c.a), pf::ToByte(c.r), pf::ToByte(c.g), pf::ToByte(c.b));
        }
    }
    SDL_UnlockSurface(surface);
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Debug::LogError("Cannot save '" + path + "': " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

// Works in two passes: the first divides colours by alpha, the second gives transparent pixels the
// colour of a visible neighbour. Smoothed sampling along an edge then does not mix in black.
std::vector<uint32_t> Texture::StraightPixels() const {
    const int w = _width, h = _height;
    std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    const uint32_t* in = _pixels.data();
    for (size_t i = 0; i < out.size(); ++i) {
        uint32_t p = in[i], a = pf::A(p);
        // Alpha 255 needs no division, and alpha 0 would divide by zero.
        if (a == 0 || a == 255) {
            out[i] = p;
            continue;
        }
        // Adding a / 2 rounds to nearest: 100 at alpha 128 gives 25564 / 128 = 199. The cap
        // handles a colour larger than its alpha, such as 130 at 128, which would give 259.
        auto unmul = [a](uint32_t c) { return std::min(255u, (c * 255u + a / 2) / a); };
        out[i] = pf::Pack(a, unmul(pf::R(p)), unmul(pf::G(p)), unmul(pf::B(p)));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (pf::A(in[i]) != 0) continue;
            // Looks right, left, down, then up, and the first visible neighbour wins. With none,
            // the pixel stays as it was.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                uint32_t n = out[static_cast<size_t>(ny) * w + nx];
                // Visibility is read from the stored pixels, so a colour spreads just one pixel
                // outwards.
                if (pf::A(in[static_cast<size_t>(ny) * w + nx]) == 0) continue;
                // Takes the neighbour's colour but keeps alpha at 0, so the pixel remains
                // invisible.
                out[i] = n & 0x00FFFFFFu;
                break;
            }
        }
    return out;
}

}  // namespace engine
