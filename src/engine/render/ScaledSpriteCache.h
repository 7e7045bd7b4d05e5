#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// Resampled copies of texture regions at the sizes they are drawn, so a sprite drawn unrotated at the same
// size frame after frame is filtered once and then only blended. Least recently used copies go first once
// the pixel budget is exceeded.
class ScaledSpriteCache {
public:
    struct Key {
        uint64_t textureId;
        uint32_t textureVersion;
        int regionX, regionY, regionWidth, regionHeight;
        int width, height;
        bool flipX, flipY;
        bool operator==(const Key&) const = default;
    };

    explicit ScaledSpriteCache(size_t budgetPixels) : _budget(budgetPixels) {}

    // The copy for `key`, made by `make` when missing.
    const Texture& Get(const Key& key, const std::function<std::unique_ptr<Texture>()>& make);
    size_t Size() const { return _entries.size(); }
    size_t Pixels() const { return _pixels; }
    size_t Budget() const { return _budget; }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::unique_ptr<Texture> image;
        uint64_t lastUse;
    };

    void EvictOldest();

    size_t _budget;
    size_t _pixels = 0;
    uint64_t _uses = 0;
    std::unordered_map<Key, Entry, KeyHash> _entries;
};

}  // namespace engine
