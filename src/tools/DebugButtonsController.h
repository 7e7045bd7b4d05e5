#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// Debug buttons that change the player's wallet and stock through the player-data events (which clamp at 0
// and request a save).
class DebugButtonsController : public engine::Component {
public:
    void CoinsAdded();
    void RemoveCoins();
    void ObjectActivityState(engine::GameObject& object);
    // Infinite lives for 60 more seconds.
    void AddInfinityLives();
    void RemoveLives() {}
    void RemoveBoostersAndPowerups();
};
