/*
 * Moves the shown number of moves towards the real one in small steps. AddVisualMoves takes the
 * shown value as the start and launches a routine that, at each frame's end, sends the difference
 * since its last step through the moves event. The buffers belong to a single count-up, so a
 * running routine is stopped before they serve a new one.
 */
#include "play/GameObserver.h"

#include <algorithm>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/events/EventsHolderCommon.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/runtime/Time.h"

void GameObserver::OnEnable() {
    EventsHolderCommon::OnIncreaseMovesText.Subscribe(this, &GameObserver::AddVisualMoves);
}

void GameObserver::OnDisable() {
    EventsHolderCommon::OnIncreaseMovesText.Unsubscribe(this, &GameObserver::AddVisualMoves);
    _counting = false;
    _routine = {};
}

void GameObserver::AddVisualMoves() {
    _moveAmountStartBuffer = AccessorPlayerDataBuffer::MovesRemain();
    _movesAmountBuffer = _moveAmountStartBuffer;
    _timePassedBuffer = 0.0f;
    // Counted from what is shown to the real moves, whatever the purchase added and however many moves
    // were still shown; a second purchase during a count-up starts it again from the shown value.
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    _counting = false;
    // With nothing to count, no routine starts and no finish is announced.
    if (_movesAmountBuffer == AccessorPlayerData::MovesRemain()) return;
    _counting = true;
    _routine = StartCoroutine(SmoothlyUpdateMovesText(_increasePerTimerRate));
}

engine::Routine GameObserver::SmoothlyUpdateMovesText(float time) {
    const std::string movesEvent =
        PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged);
    float weight = 0.0f;
    do {
        co_await engine::WaitForEndOfFrame();
        // Weight is taken before the frame's time is added, so the first step has weight 0 and
        // shows no change.
        weight = std::min(_timePassedBuffer / time, 1.0f);
        _timePassedBuffer += engine::Time::DeltaTime();
        // Read anew each frame, so moves spent meanwhile shift the goal. From 3 to 8 at weight
        // 0.5, the target is 3 + int(2.5) = 5; at weight 1 it is exactly the real number.
        const int real = AccessorPlayerData::MovesRemain();
        const int target = _moveAmountStartBuffer +
                           static_cast<int>(weight * static_cast<float>(real - _moveAmountStartBuffer));
        if (target != _movesAmountBuffer) {
            QelInvokerMethods::Invoke(movesEvent, target - _movesAmountBuffer);
            _movesAmountBuffer = target;
        }
    } while (weight < 1.0f);
    // Cleared before the announcement, so a listener finds Counting() false and can start a new
    // count-up without stopping this routine.
    _counting = false;
    _routine = {};
    EventsHolderCommon::FinishedToIncreasedMovesText();
}
