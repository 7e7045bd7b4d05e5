/*
 * Keeps stretched, mirrored and tinted pieces of pictures as SDL textures so that repeated
 * requests reuse them. Get looks for an entry with the same texture id, version and request; on a
 * miss it has Scale compute the pixels in memory and uploads them. A failure is stored as well, as
 * an entry without a texture. Get marks the entry it touches, and EndFrame destroys the unmarked
 * ones and clears the other marks, so it belongs after all of a frame's requests.
 */
#include "engine/render/ScaledPictures.h"

#include <algorithm>
#include <string>

#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Debug.h"

namespace engine {

namespace pf = PixelFormat;

namespace {

// Leaves out the texture pointer, which stored requests have cleared; Get compares id and version
// instead.
bool SameRequest(const ScaledPictures::Request& a, const ScaledPictures::Request& b) {
    return SDL_RectEquals(&a.texels, &b.texels) && a.width == b.width && a.height == b.height &&
           a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a &&
           a.mirrorX == b.mirrorX && a.mirrorY == b.mirrorY;
}

}  // namespace

// SDL_DestroyRenderer frees a renderer's textures too, so this object has to be destroyed before
// its renderer.
ScaledPictures::~ScaledPictures() {
    for (Entry& entry : _entries) SDL_DestroyTexture(entry.picture.texture);
}

std::vector<uint32_t> ScaledPictures::Scale(const Request& request) {
    const Texture& texture = *request.texture;
    std::vector<uint32_t> source = texture.StraightPixels();
    std::vector<uint32_t> out(static_cast<size_t>(request.width) * static_cast<size_t>(request.height));
    // Both surfaces wrap the vectors' memory without copying it, so the stretch writes straight
    // into the result.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), texture.Width(), texture.Height(),
                                                           32, texture.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), request.width, request.height, 32,
                                                         request.width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool scaled =
        from != nullptr && to != nullptr && SDL_SoftStretchLinear(from, &request.texels, to, nullptr) == 0;
    // Logged before the surfaces are freed, while SDL_GetError still describes the failed call.
    if (!scaled) Debug::LogError(std::string("Drawing: cannot stretch a picture: ") + SDL_GetError());
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!scaled) return {};

    const size_t w = static_cast<size_t>(request.width), h = static_cast<size_t>(request.height);
    if (request.mirrorX)
        for (size_t y = 0; y < h; ++y)
            std::reverse(out.begin() + static_cast<ptrdiff_t>(y * w),
                         out.begin() + static_cast<ptrdiff_t>((y + 1) * w));
    // Swaps rows from the outside in, so half the height is enough: with 5 rows, 0 and 4 then 1
    // and 3 change places and row 2 stays.
    if (request.mirrorY)
        for (size_t y = 0; y < h / 2; ++y)
            std::swap_ranges(out.begin() + static_cast<ptrdiff_t>(y * w),
                             out.begin() + static_cast<ptrdiff_t>((y + 1) * w),
                             out.begin() + static_cast<ptrdiff_t>((h - 1 - y) * w));
    // A white, opaque tint would change nothing and is skipped. Otherwise the division rounds
    // down: a channel of 200 under a tint of 128 becomes 100.
    const SDL_Color t = request.tint;
    if (t.r != 255 || t.g != 255 || t.b != 255 || t.a != 255)
        for (uint32_t& p : out)
            p = pf::Pack(pf::A(p) * t.a / 255, pf::R(p) * t.r / 255, pf::G(p) * t.g / 255,
                         pf::B(p) * t.b / 255);
    return out;
}

const ScaledPictures::Picture* ScaledPictures::Get(const Request& request) {
    const Texture& texture = *request.texture;
    for (Entry& entry : _entries)
        if (entry.textureId == texture.Id() && entry.version == texture.Version() &&
            SameRequest(entry.request, request)) {
            entry.used = true;
            // A remembered failure returns null here without another stretch or log message.
            return entry.picture.texture != nullptr ? &entry.picture : nullptr;
        }

    Entry entry;
    entry.request = request;
    // The entry may outlive the caller's texture, so it keeps no pointer to it.
    entry.request.texture = nullptr;
    entry.textureId = texture.Id();
    entry.version = texture.Version();
    entry.used = true;
    std::vector<uint32_t> pixels = Scale(request);
    if (!pixels.empty()) {
        entry.picture.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STATIC, request.width, request.height);
        if (entry.picture.texture == nullptr) {
            Debug::LogError(std::string("Drawing: cannot make a texture: ") + SDL_GetError());
        } else {
            SDL_UpdateTexture(entry.picture.texture, nullptr, pixels.data(), request.width * 4);
            // Drawn at its own size on the frame; a window that scales the frame still filters it.
            SDL_SetTextureScaleMode(entry.picture.texture, SDL_ScaleModeLinear);
            // Judged on the tinted pixels, so a tint with alpha below 255 makes the picture not
            // opaque.
            entry.picture.opaque =
                std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return pf::A(p) == 255; });
        }
    }
    _entries.push_back(entry);
    // The result points into the vector, so a later Get that adds an entry, or EndFrame, can
    // invalidate it.
    return _entries.back().picture.texture != nullptr ? &_entries.back().picture : nullptr;
}

void ScaledPictures::EndFrame() {
    std::erase_if(_entries, [](Entry& entry) {
        if (entry.used) {
            entry.used = false;
            return false;
        }
        SDL_DestroyTexture(entry.picture.texture);
        return true;
    });
}

}  // namespace engine
