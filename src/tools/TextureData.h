#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "tools/LevelEditorPointerState.h"

// One cursor picture of the level editor and the mode it shows.
struct TextureData {
    std::shared_ptr<const engine::Texture> _texture;
    LevelEditorPointerState _pointerState = LevelEditorPointerState::Idle;
};
