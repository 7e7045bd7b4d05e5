#include "engine/render/DrawListPlayer.h"

#include <SDL.h>

#include <algorithm>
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

// Straight alpha for SDL's blending. A clear texel takes the colour of a visible neighbour, so filtering
// across an edge fades the colour out instead of darkening it.
std::vector<uint32_t> StraightPixels(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    const uint32_t* in = texture.Pixels();
    for (size_t i = 0; i < out.size(); ++i) {
        uint32_t p = in[i], a = pf::A(p);
        if (a == 0 || a == 255) {
            out[i] = p;
            continue;
        }
        auto unmul = [a](uint32_t c) { return std::min(255u, (c * 255u + a / 2) / a); };
        out[i] = pf::Pack(a, unmul(pf::R(p)), unmul(pf::G(p)), unmul(pf::B(p)));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (pf::A(in[i]) != 0) continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                uint32_t n = out[static_cast<size_t>(ny) * w + nx];
                if (pf::A(in[static_cast<size_t>(ny) * w + nx]) == 0) continue;
                out[i] = n & 0x00FFFFFFu;
                break;
            }
        }
    return out;
}

}  // namespace

DrawListPlayer::DrawListPlayer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info;
    _roundPositions = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawListPlayer::~DrawListPlayer() {
    for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* DrawListPlayer::Upload(SDL_Renderer* renderer, const Texture& texture) {
    SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture.Width(), texture.Height());
    if (made == nullptr) {
        Debug::LogError(std::string("Drawing: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint32_t> pixels = StraightPixels(texture);
    SDL_UpdateTexture(made, nullptr, pixels.data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

const DrawListPlayer::Entry& DrawListPlayer::EntryFor(const Texture& texture) {
    Entry& entry = _textures[texture.Id()];
    entry.lastUse = _plays;
    if (entry.texture != nullptr && entry.version == texture.Version()) return entry;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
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
            SDL_SetTextureBlendMode(texture, BlendFor(command, entry.opaque));
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, BlendFor(command, false));
        }
        Draw(list, command, texture);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnused();
}

void DrawListPlayer::Draw(const DrawList& list, const DrawCommand& command, SDL_Texture* texture) {
    const SDL_Vertex* vertices = list.Vertices().data() + command.firstVertex;
    if (_roundPositions) {
        _rounded.assign(vertices, vertices + command.vertexCount);
        for (SDL_Vertex& v : _rounded) {
            v.position.x += 0.5f;
            v.position.y += 0.5f;
        }
        vertices = _rounded.data();
    }
    SDL_RenderGeometry(_renderer, texture, vertices, command.vertexCount,
                       list.Indices().data() + command.firstIndex, command.indexCount);
}

void DrawListPlayer::DropUnused() {
    if (_plays % 60 != 0) return;
    std::erase_if(_textures, [this](auto& item) {
        if (_plays - item.second.lastUse <= UnusedPlaysKept) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace engine
