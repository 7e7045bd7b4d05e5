/*
 * Turns the editor-set list of cursor pictures into the map used for lookups by pointer state.
 */
#include "tools/LevelEditorPointerSprites.h"

#include <stdexcept>
#include <string>

#include "core/log/Log.h"

void LevelEditorPointerSprites::OnEnable() {
    Log::LogOut("\t ");
    Map rebuilt;
    for (const TextureData& entry : _spriteData) {
        // emplace never overwrites; false in its result marks a state already listed.
        if (!rebuilt.emplace(entry._pointerState, entry._texture).second) {
            throw std::invalid_argument("The cursor pictures list pointer state " +
                                        std::to_string(static_cast<int>(entry._pointerState)) + " twice");
        }
    }
    _dictionarySpriteDataPointerState = std::move(rebuilt);
}
