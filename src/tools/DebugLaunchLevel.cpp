/*
 * Keeps a level number that the buttons step and the input field sets, and launches that level on
 * request. The number is static, so a change by one launcher holds for the others, though
 * UpdateText refreshes only its own field.
 */
#include "tools/DebugLaunchLevel.h"

#include <string>

#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/InputField.h"
#include "level/LevelData.h"
#include "tools/DecimalText.h"

void DebugLaunchLevel::IncreaseLevelNum() {
    ++_levelNum;
    UpdateText();
}

void DebugLaunchLevel::DecreaseLevelNum() {
    --_levelNum;
    // At 1 the step gives 0, which is put back to 1.
    if (_levelNum <= 0) _levelNum = 1;
    UpdateText();
}

void DebugLaunchLevel::UpdateText() {
    if (engine::InputField* field = _inputField.Get()) field->SetText(std::to_string(_levelNum));
}

void DebugLaunchLevel::EnteredLevelNum() {
    if (engine::InputField* field = _inputField.Get()) _levelNum = DecimalText::ParseOrZero(field->Text());
}

bool DebugLaunchLevel::LaunchLevel() {
    LevelData* levelData = LevelData::Instance();
    if (levelData == nullptr) {
        engine::Debug::LogError("Level " + std::to_string(_levelNum) +
                                " cannot be launched: there is no level data");
        return false;
    }
    // LoadInspectLevel logs why a level cannot be had and leaves the inspected level alone.
    if (!levelData->LoadInspectLevel(_levelNum)) return false;
    // Reached only once the inspected level is loaded, so the pop-up does not open for a refused
    // number.
    EventsHolderPopUpLayouts::OpenLayoutPlay();
    return true;
}
