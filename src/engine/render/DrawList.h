#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace engine {

class Texture;

// One run of triangles that share a picture, a clip rectangle and a way of blending.
struct DrawCommand {
    const Texture* texture = nullptr;  // null: the vertices' colours alone
    SDL_Rect clip{};                   // in frame pixels; never empty
    bool replace = false;              // overwrites the pixels (clearing) instead of blending over them
    bool opaqueColors = true;          // every vertex colour has full alpha
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;  // indices count from the command's first vertex
};

// A frame (or a picture being composed) as SDL draw calls, in drawing order: positions in target pixels
// (origin top-left, y down), straight-alpha vertex colours, texture coordinates from 0 to 1. Consecutive
// calls that could be one are merged, so replaying it takes few SDL calls.
class DrawList {
public:
    // Empties the list for a target of the given size.
    void Reset(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }

    void Add(const Texture* texture, const SDL_Rect& clip, bool replace, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    bool Empty() const { return _commands.empty(); }

private:
    int _width = 1;
    int _height = 1;
    std::vector<DrawCommand> _commands;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
