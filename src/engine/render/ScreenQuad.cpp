/*
 * Recognises two triangles that together form an upright, evenly coloured rectangle. From reduces
 * the six corners to four distinct ones, assigns each to a corner of their bounding box, and then
 * checks the shared diagonal, the colour and the texture coordinates. The first check that fails
 * returns nullopt.
 */
#include "engine/render/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positions and texture coordinates this close count as equal: far below a pixel and a texel.
constexpr float PositionSlack = 1e-3f;
constexpr float UvSlack = 1e-5f;

// Compares exactly, so corners that differ by the slightest rounding count as two and can push the
// total past four.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Near(float a, float b, float slack) {
    return std::fabs(a - b) <= slack;
}

}  // namespace

std::optional<ScreenQuad> ScreenQuad::From(std::span<const SDL_Vertex* const, 6> corners) {
    const SDL_Vertex* distinct[4] = {};
    int uses[4] = {};
    int count = 0;
    for (const SDL_Vertex* v : corners) {
        int found = 0;
        while (found < count && !SameVertex(*distinct[found], *v)) ++found;
        if (found == count) {
            if (count == 4) return std::nullopt;
            distinct[count++] = v;
        }
        ++uses[found];
    }
    if (count != 4) return std::nullopt;

    float x0 = distinct[0]->position.x, x1 = x0, y0 = distinct[0]->position.y, y1 = y0;
    for (const SDL_Vertex* v : distinct) {
        x0 = std::min(x0, v->position.x), x1 = std::max(x1, v->position.x);
        y0 = std::min(y0, v->position.y), y1 = std::max(y1, v->position.y);
    }
    // Written as a negated comparison so that a NaN extent is rejected too.
    if (!(x1 - x0 > PositionSlack && y1 - y0 > PositionSlack)) return std::nullopt;

    // Corner slots: bit 0 right, bit 1 bottom.
    const SDL_Vertex* slot[4] = {};
    // Bit s is set when the corner in slot s belongs to both triangles. 0b1001 is top left with
    // bottom right, 0b0110 top right with bottom left.
    int sharedSlots = 0;
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint& p = distinct[k]->position;
        bool left = Near(p.x, x0, PositionSlack), right = Near(p.x, x1, PositionSlack);
        bool top = Near(p.y, y0, PositionSlack), bottom = Near(p.y, y1, PositionSlack);
        // Equal flags mean the corner lies near neither side, or near both because the box is
        // hardly wider than the slack.
        if (left == right || top == bottom) return std::nullopt;
        int s = (right ? 1 : 0) | (bottom ? 2 : 0);
        // Two corners in one slot would leave another slot empty; past this loop all four are
        // filled.
        if (slot[s] != nullptr) return std::nullopt;
        slot[s] = distinct[k];
        if (uses[k] == 2) sharedSlots |= 1 << s;
    }
    // The triangles must meet along a diagonal; sharing a side, they would overlap and leave a gap.
    if (sharedSlots != 0b1001 && sharedSlots != 0b0110) return std::nullopt;

    const SDL_Color color = slot[0]->color;
    for (const SDL_Vertex* v : slot)
        if (!SameColor(v->color, color)) return std::nullopt;
    const SDL_FPoint &tl = slot[0]->tex_coord, &tr = slot[1]->tex_coord, &bl = slot[2]->tex_coord,
                     &br = slot[3]->tex_coord;
    // u must be constant along the left and right sides and v along the top and bottom. Two
    // opposite corners then describe the whole mapping, and mirrored pictures pass because the
    // direction is not tested.
    if (!Near(tl.x, bl.x, UvSlack) || !Near(tr.x, br.x, UvSlack) || !Near(tl.y, tr.y, UvSlack) ||
        !Near(bl.y, br.y, UvSlack))
        return std::nullopt;

    ScreenQuad quad;
    quad.rect = {x0, y0, x1 - x0, y1 - y0};
    quad.uvMin = tl;
    quad.uvMax = br;
    quad.color = color;
    return quad;
}

}  // namespace engine
