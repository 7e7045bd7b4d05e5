/*
 * Collects triangles in shared vertex and index arrays and compares each addition with the last
 * command only, so merging never changes the drawing order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Reset(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::Add(const Texture* texture, const SDL_Rect& clip, bool replace,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty() || clip.w <= 0 || clip.h <= 0) return;
    bool joins = false;
    if (!_commands.empty()) {
        const DrawCommand& last = _commands.back();
        joins = last.texture == texture && last.replace == replace && last.clip.x == clip.x &&
                last.clip.y == clip.y && last.clip.w == clip.w && last.clip.h == clip.h;
    }
    if (!joins) {
        DrawCommand started;
        started.texture = texture;
        started.clip = clip;
        started.replace = replace;
        started.firstVertex = static_cast<int>(_vertices.size());
        started.firstIndex = static_cast<int>(_indices.size());
        _commands.push_back(started);
    }
    DrawCommand& command = _commands.back();
    // One translucent vertex clears the flag for the whole command, including what was merged into
    // it earlier.
    for (const SDL_Vertex& v : vertices) command.opaqueColors = command.opaqueColors && v.color.a == 255;
    const int base = command.vertexCount;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Shifted by the vertices the command held before this call: with 4 already there, 0, 1, 2 are
    // stored as 4, 5, 6.
    for (int index : indices) _indices.push_back(base + index);
    command.vertexCount += static_cast<int>(vertices.size());
    command.indexCount += static_cast<int>(indices.size());
}

}  // namespace engine
