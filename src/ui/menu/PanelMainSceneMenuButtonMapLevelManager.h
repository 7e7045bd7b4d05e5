#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/widgets/TextManager.h"

// The map button's level label, "Lvl " + the highest available level. The first showing sets the number at
// once; when the main view comes back after a won level, the number rises after DotProgressionUpdaterAfterWin
// seconds with the level-up sound. Each new number is announced (EventsHolderMainMenu::UpdatedLevelNumber).
class PanelMainSceneMenuButtonMapLevelManager : public engine::Component {
public:
    PanelMainSceneMenuButtonMapLevelManager() = default;
    PanelMainSceneMenuButtonMapLevelManager(TextManager* text, engine::AudioSource* audioSource)
        : _text(text), _audioSource(audioSource) {}

    void OnEnable() override;
    // The pending rise stops with the object.
    void OnDisable() override;

    // The level-up sound, then SetLevel.
    void ChangeLevel();
    void SetLevel();

    int Level() const { return _level; }

private:
    engine::Routine ChangeLevelAfterDelay(float delay);

    engine::Ref<TextManager> _text;
    engine::Ref<engine::AudioSource> _audioSource;
    int _level = 0;
    engine::RoutineHandle _pending;
};
