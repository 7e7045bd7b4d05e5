#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListPlayer.h"
#include "engine/render/Texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// Replays draw lists with SDL's software renderer into a surface in memory: the pixels of headless
// screenshots and of tests that read them, and pictures composed from other pictures.
class SurfaceRenderer {
public:
    SurfaceRenderer();
    ~SurfaceRenderer();
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    // Draws the list onto a black picture of the list's size.
    void Draw(const DrawList& list);
    // What the last Draw made (black before any).
    const Texture& Pixels() const;

    // Draws the list over the texture's own pixels (premultiplied stay premultiplied).
    static void DrawOnto(Texture& texture, const DrawList& list);

private:
    bool EnsureSize(int width, int height);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<DrawListPlayer> _player;
    mutable std::unique_ptr<Texture> _pixels;
    mutable bool _pixelsStale = true;
};

}  // namespace engine
