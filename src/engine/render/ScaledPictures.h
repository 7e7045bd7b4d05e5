#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// Parts of pictures stretched, tinted and mirrored once to the size they are drawn at, so a big stretched
// quad becomes a plain copy of pixels (tinted in advance: SDL's software copies are much slower tinted).
// Stretching is what costs: SDL's software renderer would filter every pixel of such a quad again each frame.
// A scaled picture not drawn in the last frame is dropped, so a picture that keeps changing size costs one
// stretch a frame and no memory.
class ScaledPictures {
public:
    struct Request {
        const Texture* texture = nullptr;
        SDL_Rect texels{};  // the part of the picture, whole texels
        int width = 0;      // the size it is stretched to
        int height = 0;
        SDL_Color tint{255, 255, 255, 255};
        bool mirrorX = false;
        bool mirrorY = false;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel covers what is under it
    };

    explicit ScaledPictures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The scaled picture, made on first use; null (logged) when SDL cannot make it.
    const Picture* Get(const Request& request);
    // Ends a frame: drops what it did not draw.
    void EndFrame();
    size_t Count() const { return _entries.size(); }

    // The request's pixels (ARGB, straight alpha, rows top to bottom): stretched with linear filtering,
    // mirrored, then tinted as SDL tints a copy.
    static std::vector<uint32_t> Scale(const Request& request);

private:
    struct Entry {
        Request request;
        uint64_t textureId = 0;
        uint32_t version = 0;
        Picture picture;
        bool used = false;
    };

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
};

}  // namespace engine
