/*
 * Plays recorded draw lists into memory through SDL's software renderer. Draw keeps a surface, a
 * renderer and a player between calls and replaces them together when the list's size changes;
 * Pixels copies the surface into a texture on the first request after a Draw. DrawOnto uses none
 * of that state: it wraps a texture's own memory in a temporary surface, so the drawing lands
 * there without a copy.
 */
#include "engine/render/SurfaceRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/runtime/Debug.h"

namespace engine {

SurfaceRenderer::SurfaceRenderer() = default;

SurfaceRenderer::~SurfaceRenderer() {
    _player.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
}

bool SurfaceRenderer::EnsureSize(int width, int height) {
    if (_surface != nullptr && _surface->w == width && _surface->h == height) return true;
    // The SDL textures belong to the renderer, which belongs to the surface.
    _player.reset();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    // If creating the surface fails, this null leads into the error branch below instead of
    // leaving the destroyed renderer's address in place.
    _renderer = nullptr;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface != nullptr) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) {
        Debug::LogError(std::string("Drawing: cannot draw in memory: ") + SDL_GetError());
        if (_surface != nullptr) SDL_FreeSurface(_surface);
        // Without a surface the next call tries again rather than taking the early return.
        _surface = nullptr;
        return false;
    }
    _player = std::make_unique<DrawListPlayer>(_renderer);
    return true;
}

void SurfaceRenderer::Draw(const DrawList& list) {
    _pixelsStale = true;
    if (!EnsureSize(list.Width(), list.Height())) return;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    _player->Play(list);
    // SDL may queue drawing commands; flushing carries them out before the surface is read.
    SDL_RenderFlush(_renderer);
}

const Texture& SurfaceRenderer::Pixels() const {
    if (!_pixelsStale && _pixels) return *_pixels;
    _pixelsStale = false;
    if (_surface == nullptr) {
        if (!_pixels) _pixels = std::make_unique<Texture>(1, 1);
        return *_pixels;
    }
    if (!_pixels || _pixels->Width() != _surface->w || _pixels->Height() != _surface->h)
        _pixels = std::make_unique<Texture>(_surface->w, _surface->h);
    SDL_LockSurface(_surface);
    for (int y = 0; y < _surface->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are copied one at a time.
        const auto* row =
            static_cast<const uint8_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch;
        std::copy_n(reinterpret_cast<const uint32_t*>(row), _surface->w,
                    _pixels->Pixels() + static_cast<ptrdiff_t>(y) * _surface->w);
    }
    SDL_UnlockSurface(_surface);
    _pixels->Invalidate();
    return *_pixels;
}

void SurfaceRenderer::DrawOnto(Texture& texture, const DrawList& list) {
    if (list.Empty()) return;
    // The surface borrows the texture's memory, and freeing it leaves the pixels with the texture.
    // Rows are packed, four bytes to a pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(texture.Pixels(), texture.Width(), texture.Height(), 32,
                                           texture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Debug::LogError(std::string("Drawing: cannot compose a picture: ") + SDL_GetError());
    } else {
        {
            // The inner scope destroys the player before the renderer it was built on.
            DrawListPlayer player(renderer);
            player.Play(list);
            SDL_RenderFlush(renderer);
        }
        SDL_DestroyRenderer(renderer);
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    texture.Invalidate();
}

}  // namespace engine
