#pragma once

#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"

// After moves were bought, counts the HUD's shown moves up to the real number over half a second, and says
// once, on its last step, that it is done (finished-increased-moves-text).
class GameObserver : public Singleton<GameObserver> {
public:
    GameObserver() = default;
    GameObserver(const GameObserver&) = default;

    void OnEnable() override;
    void OnDisable() override;

    // On increase-moves-text (raised right after moves were bought).
    void AddVisualMoves();

    bool Counting() const { return _counting; }

private:
    engine::Routine SmoothlyUpdateMovesText(float time);

    // The shown moves when the count-up began, and what it has shown since.
    int _moveAmountStartBuffer = 0;
    int _movesAmountBuffer = 0;
    float _timePassedBuffer = 0.0f;
    float _increasePerTimerRate = 0.5f;
    bool _counting = false;
    engine::RoutineHandle _routine;
};
