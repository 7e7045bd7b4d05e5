#pragma once

#include <memory>

#include "core/singleton/Singleton.h"
#include "tools/LevelEditorPointerSprites.h"

// Holds the level editor's assets for its static fronts.
class LevelEditorLinkHolder : public Singleton<LevelEditorLinkHolder> {
public:
    const std::shared_ptr<LevelEditorPointerSprites>& LePointerSprites() const { return _lePointerSprites; }

    // Editor-set.
    std::shared_ptr<LevelEditorPointerSprites> _lePointerSprites;
};
