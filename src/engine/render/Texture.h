#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Surface;

namespace engine {

// A picture in memory: 32-bit pixels, premultiplied alpha, rows top to bottom.
// Premultiplied so that composing pictures needs no division; drawing hands SDL a straight-alpha copy.
class Texture {
public:
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Copies an SDL surface of any format; straight alpha is converted to premultiplied.
    static std::shared_ptr<Texture> FromSurface(const SDL_Surface& surface);
    // Reads an image file through SDL_image; throws std::runtime_error naming the file on failure.
    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint32_t* Pixels() { return _pixels.data(); }
    const uint32_t* Pixels() const { return _pixels.data(); }
    uint32_t PixelAt(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    // Straight-alpha colour of one pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    // Tells caches of what was made from the pixels that they changed; call after changing them.
    void Invalidate();
    // Never reused, and changed by Invalidate, so caches of what was made from the pixels can tell.
    uint64_t Id() const { return _id; }
    uint32_t Version() const { return _version; }

    // The pixels in straight alpha, as SDL blends them. A clear texel takes the colour of a visible
    // neighbour, so filtering across an edge fades the colour out instead of darkening it.
    std::vector<uint32_t> StraightPixels() const;

    // Writes the pixels as a PNG (straight alpha). Logs the reason and returns false on failure.
    bool SavePng(const std::string& path) const;

private:
    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    uint64_t _id;
    uint32_t _version = 0;
};

}  // namespace engine
