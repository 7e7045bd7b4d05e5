/*
 * Watches removals and the show-win event to end the level. Removals with no moves left run a
 * restartable timer, which ends in out-of-moves or in the score conversion; show-win takes the
 * winning path directly. Both conversions go through LevelFinishedPopapLaunch, which credits the
 * score and starts a frame-by-frame countdown. The countdown's progress lives in the buffer
 * fields, not in the routine.
 */
#include "play/EndGameObserver.h"

#include <algorithm>

#include "app/player/AccessorPlayerData.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "app/score/AccessorScoreForObjectData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"

void EndGameObserver::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &EndGameObserver::Subscribe);
    EventsHolderCommon::OnLevelFinished.Subscribe(this, &EndGameObserver::OnLevelFinished);
}

void EndGameObserver::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &EndGameObserver::Subscribe);
    EventsHolderCommon::OnLevelFinished.Unsubscribe(this, &EndGameObserver::OnLevelFinished);
    Unsubscribe();
}

void EndGameObserver::Subscribe() {
    // Level-built may be heard more than once for one level; the observer arms once.
    if (_armed) return;
    _armed = true;
    // Removals are announced by name and by enum; both handlers lead to the same check, and
    // hearing both for one removal merely restarts the timer.
    EventsHolderPlayableObject::OnPlayableRemoved.Subscribe(this, &EndGameObserver::OnPlayableRemovedByName);
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(this, &EndGameObserver::OnPlayableRemoved);
    EventsHolderPanels::OnShowWinEvent.Subscribe(this, &EndGameObserver::CheckCollectedGoals);
}

// The _armed guard makes repeated calls harmless, which matters because the win, level-finished
// and OnDisable can each call this.
void EndGameObserver::Unsubscribe() {
    if (!_armed) return;
    _armed = false;
    EventsHolderPlayableObject::OnPlayableRemoved.Unsubscribe(this,
                                                              &EndGameObserver::OnPlayableRemovedByName);
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Unsubscribe(this, &EndGameObserver::OnPlayableRemoved);
    EventsHolderPanels::OnShowWinEvent.Unsubscribe(this, &EndGameObserver::CheckCollectedGoals);
}

void EndGameObserver::OnLevelFinished(bool) {
    Unsubscribe();
}

void EndGameObserver::OnPlayableRemoved(engine::GameObject*, PrefabName) {
    CheckPlayerMoves();
}

void EndGameObserver::OnPlayableRemovedByName(engine::GameObject*, std::string) {
    CheckPlayerMoves();
}

void EndGameObserver::CheckPlayerMoves() {
    if (AccessorPlayerData::MovesRemain() > 0) return;
    // The old timer is cancelled first, so the full wait counts from the latest removal and two
    // timers don't run side by side.
    StopTimer();
    _timer = StartCoroutine(LaunchOutOfMovesTimer());
}

void EndGameObserver::StopTimer() {
    if (_timer) StopCoroutine(_timer);
    _timer = {};
}

engine::Routine EndGameObserver::LaunchOutOfMovesTimer() {
    _timerRunning = true;
    co_await engine::WaitForSeconds(AccessorGameSessionSettings::TimeUntilGameEndInitValue());
    // The wait is over, so the routine drops its own handle; a StopTimer called by a handler of
    // the events below then has nothing to stop.
    _timer = {};
    if (AccessorPlayerData::GoalCollected()) {
        // Boosters still exploding will remove objects and so restart the timer.
        if (FieldObjectBoosterAbstract::BoostersToExplode().empty())
            StartCoroutine(LevelFinishedPopapLaunch(AccessorGameSessionSettings::WinEventDuration));
    } else {
        EventsHolderCommon::OutOfMoves();
        engine::Debug::Log("\t LaunchOutOfMovesTimer() \t OutOfMoves() event invoked ");
    }
    _timerRunning = false;
}

void EndGameObserver::CheckCollectedGoals() {
    // Show-win with goals still missing changes nothing, and the observer stays armed.
    if (!AccessorPlayerData::GoalCollected()) return;
    // A pending out-of-moves timer must not fire after the win.
    StopTimer();
    EventsHolderPlayerData::ChangeMaxAvailableLevel(AccessorPlayerData::MaxAvailableLevel() + 1);
    EventsHolderCommon::LevelFinished(true);
    EventsHolderLivesManager::ReturnLife();
    StartCoroutine(LevelFinishedPopapLaunch(AccessorGameSessionSettings::WinEventDuration));
    // When level-finished has already disarmed the observer through OnLevelFinished, this call
    // does nothing.
    Unsubscribe();
}

engine::Routine EndGameObserver::LevelFinishedPopapLaunch(float delay) {
    TransformMovesToScore();
    co_await engine::WaitForSeconds(delay);
}

// Credits the whole score for the remaining moves in one step, then resets the buffers for the
// countdown. The start count stays fixed while _movesAmountBuffer follows what has been counted
// down so far.
void EndGameObserver::TransformMovesToScore() {
    const int moves = AccessorPlayerData::MovesRemain();
    EventsHolderPlayerData::ChangeScoreAmount(moves * AccessorScoreForObjectData::ScorePerMove());
    _moveAmountStartBuffer = moves;
    _movesAmountBuffer = moves;
    _timePassedBuffer = 0.0f;
    // The countdown gets 70% of the win duration: 2 s would give 1.4 s, so it can finish within
    // the delay of LevelFinishedPopapLaunch.
    _timeMaxBuffer = AccessorGameSessionSettings::WinEventDuration * 0.7f;
    if (AccessorPlayerDataBuffer::MovesRemain() > 0) StartCoroutine(PlayerMoveNullifier());
}

// Sends the countdown as differences through the PlayerDataBuffer events, moves down and score up
// by matching amounts.
engine::Routine EndGameObserver::PlayerMoveNullifier() {
    const std::string movesEvent =
        PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged);
    const std::string scoreEvent =
        PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount);
    float weight = 0.0f;
    do {
        co_await engine::WaitForEndOfFrame();
        // Weight is taken before this frame's time is added, so the first pass has weight 0 and
        // changes nothing.
        weight = std::min(_timePassedBuffer / _timeMaxBuffer, 1.0f);
        _timePassedBuffer += engine::Time::DeltaTime();
        // Truncated to whole moves: from 10 moves, weight 0.25 gives 7.5, so 7. If 10 were still
        // shown, the step is 3, sending -3 moves and three moves' worth of score. At weight 1 the
        // target is 0, so the steps add up to the starting count.
        const int target = static_cast<int>((1.0f - weight) * static_cast<float>(_moveAmountStartBuffer));
        if (target != _movesAmountBuffer) {
            const int step = _movesAmountBuffer - target;
            _movesAmountBuffer = target;
            QelInvokerMethods::Invoke(movesEvent, -step);
            QelInvokerMethods::Invoke(scoreEvent, step * AccessorScoreForObjectData::ScorePerMove());
        }
    } while (weight < 1.0f);
}
