#pragma once

#include <string>

#include "core/kinds/PrefabName.h"
#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"

// Decides how a level ends. Armed by level-built (once per level, however often it is heard) and disarmed by
// level-finished and by the win. Once no moves are left, every removal restarts the out-of-moves timer
// (TimeUntilGameEndInitValue): at its end, missing goals raise out-of-moves; with every goal collected and no
// booster waiting to explode, the moves turn into score. The show-win event with every goal collected closes
// the level as won: the highest available level rises, the life comes back, and the remaining moves become
// score while the shown moves count down.
class EndGameObserver : public Singleton<EndGameObserver> {
public:
    EndGameObserver() = default;
    EndGameObserver(const EndGameObserver&) = default;

    void OnEnable() override;
    void OnDisable() override;

    // On level-built: hears removals and the show-win event.
    void Subscribe();
    void Unsubscribe();
    void OnLevelFinished(bool userWon);

    // On every removal while armed.
    void CheckPlayerMoves();
    // On show-win.
    void CheckCollectedGoals();

    bool TimerRunning() const { return _timerRunning; }
    bool Armed() const { return _armed; }

private:
    void OnPlayableRemoved(engine::GameObject* object, PrefabName kind);
    void OnPlayableRemovedByName(engine::GameObject* object, std::string kind);
    void StopTimer();
    engine::Routine LaunchOutOfMovesTimer();
    engine::Routine LevelFinishedPopapLaunch(float delay);
    void TransformMovesToScore();
    engine::Routine PlayerMoveNullifier();

    bool _armed = false;
    bool _timerRunning = false;
    engine::RoutineHandle _timer;
    int _moveAmountStartBuffer = 0;
    int _movesAmountBuffer = 0;
    float _timePassedBuffer = 0.0f;
    float _timeMaxBuffer = 0.0f;
};
