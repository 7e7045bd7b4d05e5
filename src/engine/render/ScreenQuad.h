#pragma once

#include <SDL.h>

#include <optional>
#include <span>

namespace engine {

// A rectangle on the target's pixel grid, in one colour, with the picture laid straight on it (mirrored at
// most): what two triangles of a draw list often are. A renderer copies such a rectangle much faster than it
// fills two triangles, above all SDL's software renderer, which samples every pixel of a triangle on its own.
struct ScreenQuad {
    SDL_FRect rect{};    // target pixels, positive size
    SDL_FPoint uvMin{};  // texture coordinates along the left and top edges
    SDL_FPoint uvMax{};  // along the right and bottom edges (below uvMin where the picture is mirrored)
    SDL_Color color{};

    // The quad the two triangles (three corners each) cover together, or nullopt when they are anything
    // else: turned, sheared, coloured unevenly, overlapping or not sharing a diagonal.
    static std::optional<ScreenQuad> From(std::span<const SDL_Vertex* const, 6> corners);
};

}  // namespace engine
