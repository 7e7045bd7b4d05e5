#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class Texture;

// Replays draw lists through one SDL renderer. Each picture becomes an SDL texture the first time it is drawn
// and is uploaded again only when it changes (Texture::Version); textures not drawn for a while are dropped.
// On SDL's software renderer, which fills every pixel of a triangle on its own, two triangles that make a
// straight rectangle are drawn as a fill or a copy (many times faster), a big stretched one copied from a
// picture stretched once to its size (ScaledPictures). A renderer on a graphics card stretches for free and
// draws a command's triangles fastest in one call, so there everything goes through SDL_RenderGeometry.
class DrawListPlayer {
public:
    explicit DrawListPlayer(SDL_Renderer* renderer);
    ~DrawListPlayer();
    DrawListPlayer(const DrawListPlayer&) = delete;
    DrawListPlayer& operator=(const DrawListPlayer&) = delete;

    // Draws the list onto the renderer's current target; the caller clears and presents.
    void Play(const DrawList& list);
    // The SDL texture showing `texture` now, or null (logged) when SDL cannot make one.
    SDL_Texture* TextureFor(const Texture& texture) { return EntryFor(texture).texture; }
    size_t CachedTextures() const { return _textures.size(); }
    // Stretched pictures kept for quads the last replay copied (ScaledPictures).
    size_t StretchedPictures() const { return _scaled.Count(); }

    // Makes an SDL texture holding the picture in straight alpha, or null (logged).
    static SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& texture);
    // How a command is drawn: overwriting where nothing can show through (blending would only cost),
    // blending otherwise. `opaqueTexture` tells if the command's picture, if any, is fully opaque.
    static SDL_BlendMode BlendFor(const DrawCommand& command, bool opaqueTexture);
    static bool IsOpaque(const Texture& texture);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        uint64_t lastUse = 0;
        bool opaque = false;  // no texel lets anything through
    };

    const Entry& EntryFor(const Texture& texture);
    void Draw(const DrawList& list, const DrawCommand& command, SDL_Texture* texture);
    // Draws the quad as a copy or a fill, calling `flush` first; false (nothing done) leaves it to geometry.
    template <class Flush>
    bool DrawQuad(const DrawCommand& command, const ScreenQuad& quad, SDL_Texture* texture, Flush&& flush);
    void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint);
    void DrawGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture);

    void DropUnused();

    SDL_Renderer* _renderer;
    // SDL's software renderer: it cuts positions down to whole pixels (half a pixel more makes that
    // rounding), and copies rectangles much faster than it fills triangles.
    bool _software = false;
    std::vector<SDL_Vertex> _rounded;
    std::vector<int> _pending;  // indices of triangles not drawn yet, from the command's first vertex
    ScaledPictures _scaled;
    bool _copyQuads = false;  // the command's quads are copied rather than left to geometry
    std::unordered_map<uint64_t, Entry> _textures;
    uint64_t _plays = 0;
};

}  // namespace engine
