/*
 * Finds the picture for a pointer state through the static link holder and gives it to the
 * engine's cursor with the editor-set hot spot and mode.
 */
#include "tools/LevelEditorPointerCtrl.h"

#include <stdexcept>
#include <string>

#include "core/log/Log.h"
#include "tools/LevelEditorLinkHolderStatick.h"

void LevelEditorPointerCtrl::OnEnable() {
    ChangePointerSprite(LevelEditorPointerState::Idle);
}

void LevelEditorPointerCtrl::ChangePointerSprite(LevelEditorPointerState pointerState) {
    Log::LogOut("\t class LePointerCtrl \t methods: ChangePointerSprite : ");
    const auto& sprites = LevelEditorLinkHolderStatick::LePointerSprites();
    if (!sprites) throw std::runtime_error("The level editor has no cursor pictures");
    const auto& map = sprites->DictionarySpriteDataPointerState();
    // The map stays empty until the sprites' own OnEnable has run. A failed lookup throws before
    // SetCursor, leaving the current cursor in place.
    const auto found = map.find(pointerState);
    if (found == map.end()) {
        throw std::out_of_range("The level editor has no cursor picture for pointer state " +
                                std::to_string(static_cast<int>(pointerState)));
    }
    engine::Cursor::SetCursor(found->second, hotSpot, cursorMode);
}
