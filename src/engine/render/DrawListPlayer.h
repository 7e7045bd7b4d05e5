#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

class Texture;

// Replays draw lists through one SDL renderer. Each picture becomes an SDL texture the first time it is drawn
// and is uploaded again only when it changes (Texture::Version); textures not drawn for a while are dropped.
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

    void DropUnused();

    SDL_Renderer* _renderer;
    // SDL's software renderer cuts positions down to whole pixels; half a pixel more makes that rounding.
    bool _roundPositions = false;
    std::vector<SDL_Vertex> _rounded;
    std::unordered_map<uint64_t, Entry> _textures;
    uint64_t _plays = 0;
};

}  // namespace engine
