#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputField;
}  // namespace engine

// Opens the play pop-up for any level number. The number is shared by every launcher.
class DebugLaunchLevel : public engine::Component {
public:
    static int LevelNum() { return _levelNum; }
    static void SetLevelNum(int levelNum) { _levelNum = levelNum; }

    void IncreaseLevelNum();
    // Never below 1.
    void DecreaseLevelNum();
    void UpdateText();
    // The field's text as the number; 0 when it is none.
    void EnteredLevelNum();
    // Makes the level the inspected one and opens the play pop-up; a number the level bank does not hold is
    // refused with a logged error, the inspected level unchanged. False then.
    bool LaunchLevel();

    // Editor-set.
    engine::Ref<engine::InputField> _inputField;

private:
    static inline int _levelNum = 0;
};
