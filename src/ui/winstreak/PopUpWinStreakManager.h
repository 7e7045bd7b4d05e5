#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Shows a pop-up's streak panel only for a level at or above WinStreakLevelPermission: the inspected level
// (before play) or the current level (during play).
class PopUpWinStreakManager : public engine::Component {
public:
    enum class DataTypes { InspectedLevel = 0, CurrentLevels = 1 };

    PopUpWinStreakManager() = default;
    PopUpWinStreakManager(engine::GameObject* panelWinStreak, DataTypes dataType)
        : _panelWinStreak(panelWinStreak), _dataType(dataType) {}

    // Hides the panel, resets the field's sprite layers, then CheckStateWinStreak.
    void OnEnable() override;
    void CheckStateWinStreak();

private:
    int LevelNumber() const;

    engine::Ref<engine::GameObject> _panelWinStreak;
    DataTypes _dataType = DataTypes::InspectedLevel;
};
