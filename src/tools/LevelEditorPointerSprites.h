#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/TextureData.h"

// The level editor's cursor pictures (a data asset): the editor-set list and the map built from it.
class LevelEditorPointerSprites {
public:
    using Map = std::map<LevelEditorPointerState, std::shared_ptr<const engine::Texture>>;

    // Rebuilds the map from _spriteData in order; a mode listed twice throws std::invalid_argument and
    // leaves the map as it was.
    void OnEnable();

    const Map& DictionarySpriteDataPointerState() const { return _dictionarySpriteDataPointerState; }

    // Editor-set.
    std::vector<TextureData> _spriteData;

private:
    Map _dictionarySpriteDataPointerState;
};
