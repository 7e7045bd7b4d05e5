#pragma once

#include "engine/scene/Component.h"

// The splash screen: kept across the load of the scene "Main" and hidden for good on the hide-splash event.
class SplashScreenManager final : public engine::Component {
public:
    // Keeps its object across scene loads and subscribes to the hide-splash event for the rest of its life.
    void Awake() override;
    void HideSplashScreen();
};
