#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/widgets/TextManager.h"

// The main view's level label, "Lvl " + the highest available level. After a won level the new number
// shows two seconds after the view opens, and then the dots are redrawn; otherwise it shows at once.
class MainMenuLevelManager : public engine::Component {
public:
    static constexpr float DelayAfterWin = 2.0f;

    MainMenuLevelManager() = default;
    explicit MainMenuLevelManager(TextManager* textLevel) : _textLevel(textLevel) {}

    void OnEnable() override;
    // Stops the pending update; its number is written at once, so the label is right when it shows again.
    void OnDisable() override;

    int Level() const { return _level; }

private:
    engine::Routine ShowAfterWin(int level);
    void SetText(int level);

    engine::Ref<TextManager> _textLevel;
    int _level = 0;
    engine::RoutineHandle _pending;
    int _pendingLevel = 0;
};
