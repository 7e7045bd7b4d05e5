#pragma once

#include "engine/scene/Component.h"

// A starter for a build that opens on the main menu scene: sets the frame-rate target when created and loads
// the scene "MainMenu" when started.
class Initialization final : public engine::Component {
public:
    static constexpr const char* MainMenuSceneName = "MainMenu";

    void Awake() override;
    void Start() override;
};
