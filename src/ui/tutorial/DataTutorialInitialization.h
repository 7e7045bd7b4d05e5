#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// Begins the tutorials when the level-goals pop-up has closed: the guided tutorial on the levels of the
// setting LevelBeginTutorial (taps off first), the information page on those of LevelTutorialWithIcons. A
// number listed twice opens its layout twice. Listens while its object is enabled.
class DataTutorialInitialization : public engine::Component {
public:
    DataTutorialInitialization() = default;
    DataTutorialInitialization(const DataTutorialInitialization&) = default;

    void OnEnable() override;
    void OnDisable() override;

    void CheckIfNeedBeginTutorial();
    // The tutorial panel has closed: a pause of _delay seconds (nothing follows it).
    void TutorialAnimationEventClose();

    float _delay = 0.5f;

private:
    engine::Routine Pause();
};
