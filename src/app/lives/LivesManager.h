#pragma once

#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"

// Lives: at most MaxLifeAmount; playing a level takes one (not while infinite lives last), winning gives it
// back, and a spent life comes back every SecondsToRecieveLife seconds of the game clock, also while the game
// is closed. Changes the player data only by raising player-data events; driven by the lives bus.
class LivesManager : public Singleton<LivesManager> {
public:
    // Once, at start-up: subscribes to the lives bus for the rest of the run, runs the first refill check
    // (crediting the lives earned while the game was closed) and starts checking once a second.
    void Initialize();

    // The refill check: below the maximum, gains one life per whole period since LifeTimer (at most up to the
    // maximum) and moves LifeTimer on by all those periods; then raises UpdatedLivesData.
    void DefineLivesByTimer();

    // A loss (negative amount) at full lives first starts the refill clock; a gain is capped at the maximum.
    void ChangeLifeAmount(int amount);
    void TakeLife();
    void ReturnLife();
    void BuyAllLives();

    // Set once a level of this run has taken a life; never cleared.
    bool LifeIsTaked() const { return _lifeIsTaked; }

private:
    engine::Routine RefillChecks();

    float _delayInSeconds = 1.0f;
    bool _initialized = false;
    bool _lifeIsTaked = false;
};
