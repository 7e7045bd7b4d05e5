/*
 * Looks up resampled sprite images by key and stamps each one with a running request count when it
 * is used. On a miss the new image is made first, since its size decides how many of the longest
 * unused entries must go.
 */
#include "engine/render/ScaledSpriteCache.h"

#include <algorithm>

namespace engine {

size_t ScaledSpriteCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.textureId * 0x9e3779b97f4a7c15ull ^ k.textureVersion;
    // Going through uint32_t keeps a negative value from being sign-extended over the upper half
    // of the hash.
    for (int v : {k.regionX, k.regionY, k.regionWidth, k.regionHeight, k.width, k.height})
        h = (h ^ static_cast<uint64_t>(static_cast<uint32_t>(v))) * 0x100000001b3ull;
    return static_cast<size_t>(h ^ (k.flipX ? 0x51ull : 0ull) ^ (k.flipY ? 0xa3ull : 0ull));
}

const Texture& ScaledSpriteCache::Get(const Key& key, const std::function<std::unique_ptr<Texture>()>& make) {
    ++_uses;
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastUse = _uses;
        return *it->second.image;
    }
    std::unique_ptr<Texture> image = make();
    // An image larger than the whole budget empties the cache and is still stored.
    size_t pixels = static_cast<size_t>(image->Width()) * static_cast<size_t>(image->Height());
    while (!_entries.empty() && _pixels + pixels > _budget) EvictOldest();
    _pixels += pixels;
    return *_entries.emplace(key, Entry{std::move(image), _uses}).first->second.image;
}

void ScaledSpriteCache::EvictOldest() {
    auto oldest = std::min_element(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    _pixels -= static_cast<size_t>(oldest->second.image->Width()) *
               static_cast<size_t>(oldest->second.image->Height());
    _entries.erase(oldest);
}

}  // namespace engine
