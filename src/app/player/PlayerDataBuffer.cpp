/*
 * Applies named-event amounts to the score and moves that the interface shows. Loading creates the
 * events before any handler is attached to them, then links each handler to its event. A handler
 * fetches its amount from the event's own variables, adds it with a floor of 0 and passes on to
 * UpdateStep, which raises the update event for the hearers. A session reset takes the same last
 * step after zeroing both values.
 */
#include "app/player/PlayerDataBuffer.h"

#include <memory>

#include "app/player/SaturatingAdd.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/kinds/PrefabName.h"
#include "core/qel/EventHolder.h"
#include "core/qel/QelInvoker.h"
#include "core/qel/QelVarContainer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace {

void Create(const std::string& id, Qel::ModifierArray variables) {
    if (!EventHolder::CreateEvent(std::make_shared<Qel::QelInvoker>(id, std::move(variables)))) {
        engine::Debug::LogWarning("\t PlayerDataBuffer: the named event " + id + " exists already");
    }
}

template <class T>
std::shared_ptr<Qel::IQelVarContainerModifier> Variable(std::string name) {
    return std::make_shared<Qel::QelVarContainer>(Qel::QelVarContainer::Of<T>(std::move(name)));
}

// Handlers get no arguments: the raised amount lies in the event's variables, under the name given
// in OnEnable. The two spellings must stay equal.
int IntVariable(PlayerDataBuffer::EventsName event, const char* name) {
    return EventHolder::GetInvokerVarDictionary(PlayerDataBuffer::EventId(event))->at(name)->Int();
}

}  // namespace

std::string PlayerDataBuffer::EventId(EventsName name) {
    switch (name) {
        case EventsName::OnMovesAmountChanged:
            return "OnMovesAmountChanged";
        case EventsName::OnGoalObjectReceivedBuffer:
            return "OnGoalObjectReceivedBuffer";
        case EventsName::OnChangeScoreAmount:
            return "OnChangeScoreAmount";
        case EventsName::OnPlayerDataUpdate:
            return "OnPlayerDataUpdate";
    }
    // A value outside the enumeration gets its number as id, so 7 gives "7".
    return std::to_string(static_cast<int>(name));
}

void PlayerDataBuffer::OnEnable() {
    const std::string moves = EventId(EventsName::OnMovesAmountChanged);
    const std::string score = EventId(EventsName::OnChangeScoreAmount);
    const std::string update = EventId(EventsName::OnPlayerDataUpdate);
    Create(moves, {Variable<int>("MoveValue")});
    Create(score, {Variable<int>("ScoreValue")});
    Create(EventId(EventsName::OnGoalObjectReceivedBuffer),
           {Variable<engine::GameObject>("GoalGameObject"), Variable<PrefabName>("GoalEnum")});
    Create(update, {});
    EventHolder::Subscribe(moves, Qel::Action(this, &PlayerDataBuffer::MovesChanged), true);
    EventHolder::Subscribe(score, Qel::Action(this, &PlayerDataBuffer::ScoreChanged), true);
    EventHolder::Subscribe(update, Qel::Action(this, &PlayerDataBuffer::UpdateStep), true);
    EventsHolderPlayerData::OnRessetSessionProgress.Subscribe(this, &PlayerDataBuffer::ResetSessionProgress);
    _dataUpdatingInProgress = false;
}

void PlayerDataBuffer::MovesChanged() {
    // With 3 moves left, a MoveValue of -5 ends at 0, not at -2.
    _movesRemain = SaturatingAdd(_movesRemain, IntVariable(EventsName::OnMovesAmountChanged, "MoveValue"), 0);
    UpdateStep();
}

void PlayerDataBuffer::ScoreChanged() {
    _score = SaturatingAdd(_score, IntVariable(EventsName::OnChangeScoreAmount, "ScoreValue"), 0);
    UpdateStep();
}

void PlayerDataBuffer::UpdateStep() {
    if (_dataUpdatingInProgress) return;
    _dataUpdatingInProgress = true;
    // The destructor clears the flag even when a hearer throws; a flag left set would silence all
    // later updates.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{_dataUpdatingInProgress};
    EventHolder::Invoke(EventId(EventsName::OnPlayerDataUpdate));
}

// Nothing in the game raises the session reset yet; it brings the shown values back to a level's zero.
void PlayerDataBuffer::ResetSessionProgress() {
    _score = 0;
    _movesRemain = 0;
    UpdateStep();
}
