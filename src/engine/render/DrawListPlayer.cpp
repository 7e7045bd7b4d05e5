/*
 * Replays a DrawList on an SDL renderer, keeping an SDL copy of each picture until its version
 * changes or it goes unused. Play sets the clip and blending for each command and Draw splits its
 * triangles into quads to copy and the rest. On a software renderer, quads can become plain fills,
 * direct copies or copies of a stretched picture held by _scaled; DrawQuad decides which and may
 * decline. Whatever is not copied gathers in _pending and goes out through DrawGeometry, before
 * the next copied quad or at the command's end.
 */
#include "engine/render/DrawListPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"

namespace engine {

namespace pf = PixelFormat;

namespace {

// Replays a picture is not drawn in before its SDL texture is dropped.
constexpr uint64_t UnusedPlaysKept = 300;

// Quads of a picture none of whose quads is this big are left to geometry: stretching them once would save
// little, and a size that changes each frame (particles) would stretch them every frame.
constexpr long MinStretchedArea = 64 * 64;
// A stretched picture larger than this (pixels, or pixels a side) is left to geometry, which draws only
// the visible part.
constexpr long MaxStretchedPixels = 8L << 20;
constexpr int MaxStretchedSide = 8192;
// Texture coordinates this close to a whole texel count as on it.
constexpr float TexelSlack = 1e-3f;

// The pixel an edge at `v` starts: SDL fills a pixel whose centre an edge passes.
int Edge(float v) {
    // floor also rounds down below zero, where a cast would not: -0.7 gives -1, while 10.4 gives
    // 10 and 10.5 gives 11.
    return static_cast<int>(std::floor(v + 0.5f));
}

// The part of a picture `size` texels wide to copy from, starting at `offset`, `length` long: kept inside
// the picture by starting earlier, then by copying less.
void FitSpan(int size, int& offset, int& length) {
    // With size 10, offset 8 and length 4 the span starts at 6 instead; with length 12 it starts
    // at 0 and is cut to 10.
    offset = std::clamp(offset, 0, std::max(0, size - length));
    length = std::min(length, size - offset);
}

}  // namespace

DrawListPlayer::DrawListPlayer(SDL_Renderer* renderer) : _renderer(renderer), _scaled(renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried counts as not software, and everything then goes through
    // geometry.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListPlayer::~DrawListPlayer() {
    // SDL frees a renderer's textures along with it, so this has to run while the renderer still
    // exists.
    for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* DrawListPlayer::Upload(SDL_Renderer* renderer, const Texture& texture) {
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture.Width(), texture.Height());
    if (made == nullptr) {
        Debug::LogError(std::string("Drawing: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    // SDL's blend mode multiplies by alpha itself, hence the straight pixels. The pitch below is
    // in bytes, 4 for each pixel.
    std::vector<uint32_t> pixels = texture.StraightPixels();
    SDL_UpdateTexture(made, nullptr, pixels.data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

const DrawListPlayer::Entry& DrawListPlayer::EntryFor(const Texture& texture) {
    Entry& entry = _textures[texture.Id()];
    // Set before the early return, so that a picture that needs no new upload still counts as
    // used.
    entry.lastUse = _plays;
    if (entry.texture != nullptr && entry.version == texture.Version()) return entry;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    // A failed upload leaves null here, which makes the next use try again.
    entry.texture = Upload(_renderer, texture);
    entry.version = texture.Version();
    entry.opaque = IsOpaque(texture);
    return entry;
}

bool DrawListPlayer::IsOpaque(const Texture& texture) {
    const uint32_t* pixels = texture.Pixels();
    return std::all_of(pixels, pixels + static_cast<size_t>(texture.Width()) * texture.Height(),
                       [](uint32_t p) { return pf::A(p) == 255; });
}

SDL_BlendMode DrawListPlayer::BlendFor(const DrawCommand& command, bool opaqueTexture) {
    if (command.replace) return SDL_BLENDMODE_NONE;
    // Where every alpha is 255, blending would give just the source colour, so the pixels can be
    // overwritten without reading them.
    bool opaque = command.opaqueColors && (command.texture == nullptr || opaqueTexture);
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void DrawListPlayer::Play(const DrawList& list) {
    ++_plays;
    const SDL_Rect* clip = nullptr;
    for (const DrawCommand& command : list.Commands()) {
        if (clip == nullptr || !SDL_RectEquals(clip, &command.clip)) {
            clip = &command.clip;
            SDL_RenderSetClipRect(_renderer, clip);
        }
        SDL_Texture* texture = nullptr;
        if (command.texture != nullptr) {
            const Entry& entry = EntryFor(*command.texture);
            if (entry.texture == nullptr) continue;
            texture = entry.texture;
            // Set for each command, since the same texture may overwrite in one and blend in
            // another.
            SDL_SetTextureBlendMode(texture, BlendFor(command, entry.opaque));
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, BlendFor(command, false));
        }
        Draw(list, command, texture);
    }
    // The clip belongs to the renderer and would otherwise cut whatever is drawn after this list.
    SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnused();
}

void DrawListPlayer::Draw(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
    const SDL_Vertex* vertices = list.Vertices().data() + command.firstVertex;
    const int* indices = list.Indices().data() + command.firstIndex;
    // Leaves out an incomplete last triangle: 8 indices count as 6.
    const int count = command.indexCount - command.indexCount % 3;
    auto quadAt = [&](int i) {
        std::array<const SDL_Vertex*, 6> corners;
        for (int k = 0; k < 6; ++k) corners[static_cast<size_t>(k)] = vertices + indices[i + k];
        return ScreenQuad::From(corners);
    };
    // Pieces of one picture (a sliced panel, a tiled pattern) are all copied or all left to geometry, so
    // their sampling matches where they meet.
    _copyQuads = _software && command.texture == nullptr;
    // Goes on by one triangle, as a quad may start at any of them. One quad of 4096 pixels or more
    // decides for the whole command: a 200 by 100 panel centre gets its 8 by 8 corners copied too.
    for (int i = 0; _software && i + 6 <= count && !_copyQuads; i += 3)
        if (auto quad = quadAt(i))
            _copyQuads = quad->rect.w * quad->rect.h >= static_cast<float>(MinStretchedArea);

    _pending.clear();
    // Triangles held back must be drawn before a copied quad that follows them, or they would end
    // up on top of it.
    auto flush = [&] {
        if (!_pending.empty()) DrawGeometry(list, command, texture);
        _pending.clear();
    };
    int i = 0;
    while (i < count) {
        if (i + 6 <= count)
            if (auto quad = _copyQuads ? quadAt(i) : std::nullopt;
                quad && DrawQuad(command, *quad, texture, flush)) {
                i += 6;
                continue;
            }
        // Only one triangle is set aside, because the next one may still form a quad with the one
        // after it.
        _pending.insert(_pending.end(), indices + i, indices + i + 3);
        i += 3;
    }
    flush();
}

// Returns true when the quad is dealt with, even if it covers no pixel, and false to leave it to
// geometry. Every false return comes before flush, so a declined quad joins the waiting triangles
// and does not split the batch.
template <class Flush>
bool DrawListPlayer::DrawQuad(const DrawCommand& command, const ScreenQuad& quad, SDL_Texture* texture,
                              Flush&& flush) {
    const SDL_FRect& r = quad.rect;
    SDL_Rect dst{Edge(r.x), Edge(r.y), 0, 0};
    // The size comes from two rounded edges, so quads that meet neither overlap nor leave a gap: x
    // 0.4 and width 10.2 run from 0 to Edge(10.6) = 11, where rounding the width alone would give
    // 10.
    dst.w = Edge(r.x + r.w) - dst.x;
    dst.h = Edge(r.y + r.h) - dst.y;
    const SDL_Color c = quad.color;
    if (command.texture == nullptr) {
        flush();
        if (dst.w <= 0 || dst.h <= 0) return true;
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(_renderer, &dst);
        return true;
    }

    // The texels the quad shows, and the whole texels around them.
    const Texture& picture = *command.texture;
    const auto tw = static_cast<float>(picture.Width()), th = static_cast<float>(picture.Height());
    const bool mirrorX = quad.uvMax.x < quad.uvMin.x, mirrorY = quad.uvMax.y < quad.uvMin.y;
    const float s0 = std::min(quad.uvMin.x, quad.uvMax.x) * tw,
                s1 = std::max(quad.uvMin.x, quad.uvMax.x) * tw;
    const float t0 = std::min(quad.uvMin.y, quad.uvMax.y) * th,
                t1 = std::max(quad.uvMin.y, quad.uvMax.y) * th;
    // A quad showing almost no texels would make the divisions for kx and ky blow up, and one
    // reaching outside the picture has no texels there to copy.
    if (s1 - s0 < TexelSlack || t1 - t0 < TexelSlack || s0 < -TexelSlack || t0 < -TexelSlack ||
        s1 > tw + TexelSlack || t1 > th + TexelSlack)
        return false;
    // The slack absorbs float error: a start of 2.9995 still gives texel 3, and an end of 8.0005
    // still gives 8 and not 9.
    SDL_Rect texels{std::max(0, static_cast<int>(std::floor(s0 + TexelSlack))),
                    std::max(0, static_cast<int>(std::floor(t0 + TexelSlack))), 0, 0};
    texels.w = std::min(picture.Width(), static_cast<int>(std::ceil(s1 - TexelSlack))) - texels.x;
    texels.h = std::min(picture.Height(), static_cast<int>(std::ceil(t1 - TexelSlack))) - texels.y;
    if (texels.w <= 0 || texels.h <= 0) return false;
    if (dst.w <= 0 || dst.h <= 0) {
        flush();
        return true;
    }
    // Pixels per texel, and where the quad starts inside the whole texels, in pixels.
    const float kx = r.w / (s1 - s0), ky = r.h / (t1 - t0);
    const float offsetX =
        (mirrorX ? static_cast<float>(texels.x + texels.w) - s1 : s0 - static_cast<float>(texels.x)) * kx;
    const float offsetY =
        (mirrorY ? static_cast<float>(texels.y + texels.h) - t1 : t0 - static_cast<float>(texels.y)) * ky;
    SDL_Rect src{Edge(offsetX), Edge(offsetY), dst.w, dst.h};

    const bool unscaled = std::fabs(kx - 1.0f) < 1e-4f && std::fabs(ky - 1.0f) < 1e-4f;
    if (unscaled && !mirrorX && !mirrorY) {
        // At one pixel per texel the offset is also in texels, so adding the corner makes it a
        // position in the full picture.
        src.x += texels.x;
        src.y += texels.y;
        FitSpan(picture.Width(), src.x, src.w);
        FitSpan(picture.Height(), src.y, src.h);
        // The target shrinks with the source, as SDL_RenderCopy would stretch if their sizes
        // differed.
        dst.w = src.w;
        dst.h = src.h;
        flush();
        Copy(texture, src, dst, c);
        return true;
    }

    // Asks for all the whole texels at the quad's scale, 33 pixels wide for the 11 texels above,
    // and src then cuts the visible part out. Tint and mirroring go with the request because the
    // copy below applies neither.
    ScaledPictures::Request request;
    request.texture = &picture;
    request.texels = texels;
    request.width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(texels.w) * kx - TexelSlack)));
    request.height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(texels.h) * ky - TexelSlack)));
    request.tint = c;
    request.mirrorX = mirrorX;
    request.mirrorY = mirrorY;
    // The side limit alone would let too much through: 4096 by 4096 passes it but has twice the
    // pixels allowed, while 8192 by 1024 just fits both.
    const long scaledPixels = static_cast<long>(request.width) * request.height;
    if (scaledPixels > MaxStretchedPixels || request.width > MaxStretchedSide ||
        request.height > MaxStretchedSide)
        return false;
    const ScaledPictures::Picture* scaled = _scaled.Get(request);
    if (scaled == nullptr) return false;
    FitSpan(request.width, src.x, src.w);
    FitSpan(request.height, src.y, src.h);
    dst.w = src.w;
    dst.h = src.h;
    flush();
    const bool overwrite = command.replace || scaled->opaque;
    SDL_SetTextureBlendMode(scaled->texture, overwrite ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(_renderer, scaled->texture, &src, &dst);
    return true;
}

void DrawListPlayer::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint) {
    // The texture is shared with later commands, so the tint set here lasts for this one copy
    // only.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(_renderer, texture, &src, &dst);
    // Geometry tints by its vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void DrawListPlayer::DrawGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
    const SDL_Vertex* vertices = list.Vertices().data() + command.firstVertex;
    if (_software) {
        // The list is const, so the shift is made in a copy. All the command's vertices are
        // copied, even for a few triangles, because the indices count from its first vertex.
        _rounded.assign(vertices, vertices + command.vertexCount);
        for (SDL_Vertex& v : _rounded) {
            // The same half pixel that Edge adds, so that geometry lines up with copied quads:
            // 10.6 becomes 11.1, within pixel 11.
            v.position.x += 0.5f;
            v.position.y += 0.5f;
        }
        vertices = _rounded.data();
    }
    SDL_RenderGeometry(_renderer, texture, vertices, command.vertexCount, _pending.data(),
                       static_cast<int>(_pending.size()));
}

void DrawListPlayer::DropUnused() {
    _scaled.EndFrame();
    // The search runs on every 60th replay only, so a picture can outstay the limit a little: last
    // used in replay 10, it is kept at 300 (290 unused) and dropped at 360.
    if (_plays % 60 != 0) return;
    std::erase_if(_textures, [this](auto& item) {
        if (_plays - item.second.lastUse <= UnusedPlaysKept) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace engine
