#pragma once

#include <string>

#include "app/assets/DataAsset.h"

// The running level's score and moves as the interface shows them, moved by named events so that the counters
// can run step by step apart from the game logic's own values (PlayerData). Loading creates the four named
// events and subscribes the buffer first to its own; after each change it invokes OnPlayerDataUpdate, on
// which the interface refreshes. Read through AccessorPlayerDataBuffer.
class PlayerDataBuffer : public DataAsset {
public:
    // The ids of the buffer's named events are these members' names.
    enum class EventsName {
        OnMovesAmountChanged = 0,
        OnGoalObjectReceivedBuffer = 1,
        OnChangeScoreAmount = 2,
        OnPlayerDataUpdate = 3
    };

    static std::string EventId(EventsName name);

    // The values shown before the first level (authoring data).
    explicit PlayerDataBuffer(int score = 0, int movesRemain = 0)
        : _score(score), _movesRemain(movesRemain) {}

    // Creates the named events OnMovesAmountChanged ("MoveValue", int), OnChangeScoreAmount ("ScoreValue",
    // int), OnGoalObjectReceivedBuffer ("GoalGameObject", "GoalEnum") and OnPlayerDataUpdate, in this order,
    // and subscribes the buffer's handlers.
    void OnEnable() override;

    int Score() const { return _score; }
    int MovesRemain() const { return _movesRemain; }

private:
    void MovesChanged();
    void ScoreChanged();
    // Invokes OnPlayerDataUpdate; does nothing while that invoke runs (the buffer hears its own event).
    void UpdateStep();
    void ResetSessionProgress();

    int _score;
    int _movesRemain;
    bool _dataUpdatingInProgress = false;
};
