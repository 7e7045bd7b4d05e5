#pragma once

#include <memory>

#include "tools/LevelEditorLinkHolder.h"

// The static front of LevelEditorLinkHolder.
struct LevelEditorLinkHolderStatick {
    // Throws when there is no link holder.
    static const std::shared_ptr<LevelEditorPointerSprites>& LePointerSprites() {
        return LevelEditorLinkHolder::Require().LePointerSprites();
    }
};
