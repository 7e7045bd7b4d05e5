/*
 * Keeps, for each goal id, the list of receivers that flying goal icons can be sent to. Each
 * level-built event empties the map and then raises a request carrying a registration call-back,
 * through which receivers add themselves; others register directly, and both ways end in
 * IGoalIconReceiverRequest. Lookups filter that list at the moment of asking, and the pointers are
 * borrowed, so a receiver must be unregistered before it is destroyed.
 */
#include "ui/goals/GoalIconReceiversHolder.h"

#include <algorithm>

#include "core/events/EventsHolderCommon.h"
#include "ui/IGoalIconReceiver.h"

void GoalIconReceiversHolder::OnEnable() {
    // Runs on every enable, ahead of the subscription check, so enabling the holder again also
    // drops what was registered.
    _goalReceiversDictionary.clear();
    // Once, however often the holder is enabled, keeping its place ahead of the goal panel: a second
    // subscription would empty the registry after the goal panel has filled it.
    if (_subscribed) return;
    _subscribed = true;
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &GoalIconReceiversHolder::FillGoalIconRecievers);
}

void GoalIconReceiversHolder::FillGoalIconRecievers() {
    // Must come before the request: receivers may add themselves while it is being raised, and
    // clearing afterwards would lose them.
    _goalReceiversDictionary = {};
    EventsHolderCommon::GoalIconReceiverRequest(EventsHolderCommon::GoalIconReceiverRegistration(
        this, &GoalIconReceiversHolder::IGoalIconReceiverRequest));
}

void GoalIconReceiversHolder::IGoalIconReceiverRequest(std::string goalStringId,
                                                       IGoalIconReceiver* iGoalReceiver) {
    // Checked before the map is indexed, because indexing creates the entry and a null would leave
    // an id with an empty list.
    if (iGoalReceiver == nullptr) return;
    std::vector<IGoalIconReceiver*>& receivers = _goalReceiversDictionary[goalStringId];
    if (std::find(receivers.begin(), receivers.end(), iGoalReceiver) == receivers.end())
        receivers.push_back(iGoalReceiver);
}

void GoalIconReceiversHolder::RegisterGoalIconReceiverReceiver(const std::string& goalStringId,
                                                               IGoalIconReceiver* goalIconReceiver) {
    IGoalIconReceiverRequest(goalStringId, goalIconReceiver);
}

bool GoalIconReceiversHolder::GetGoalIconReceivers(const std::string& goalStringId,
                                                   std::vector<IGoalIconReceiver*>& goalIconReceivers) const {
    // Emptied even when the id is unknown, so the caller never sees results of an earlier lookup.
    goalIconReceivers.clear();
    const auto entry = _goalReceiversDictionary.find(goalStringId);
    if (entry == _goalReceiversDictionary.end()) return false;
    for (IGoalIconReceiver* receiver : entry->second) {
        // With two receivers of which only the second accepts, the result is true and a list of
        // one.
        if (receiver->ICanReceiveIcon()) goalIconReceivers.push_back(receiver);
    }
    return true;
}

void GoalIconReceiversHolder::UnregisterGoalIconReceiver(const IGoalIconReceiver* goalIconReceiver) {
    // The ids stay in the map with shorter lists, so a lookup of an id whose last receiver left
    // still returns true, with an empty list.
    for (auto& [id, receivers] : _goalReceiversDictionary) std::erase(receivers, goalIconReceiver);
}

bool GoalIconReceiversHolder::IsRegistered(const IGoalIconReceiver* goalIconReceiver) const {
    // Compares addresses only and calls nothing on the receiver.
    for (const auto& [id, receivers] : _goalReceiversDictionary) {
        if (std::find(receivers.begin(), receivers.end(), goalIconReceiver) != receivers.end()) return true;
    }
    return false;
}
