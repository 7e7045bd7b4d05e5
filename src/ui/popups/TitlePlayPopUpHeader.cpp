/*
 * Rewrites the title on each enabling; if the text manager, the storage or the inspected level is
 * missing, the previous text stays.
 */
#include "ui/popups/TitlePlayPopUpHeader.h"

#include <string>

#include "level/LevelStorage.h"

void TitlePlayPopUpHeader::OnEnable() {
    TextManager* textManager = _textManager.Get();
    LevelStorage* storage = LevelStorage::Instance();
    if (textManager == nullptr || storage == nullptr || !storage->InspectedLevel()) return;
    textManager->SetText("Level " + std::to_string(storage->InspectedLevel()->LevelNum()));
    textManager->UpdateText();
}
