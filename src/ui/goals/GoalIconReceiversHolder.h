#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

class IGoalIconReceiver;

// Where the field meets the goal counters: on every level-built the registry starts empty and asks the field
// (the anchors answer) for receivers; the HUD's goal cells register as they are made. It must hear
// level-built before the goal panel does, so enable it first. Receivers are borrowed: each stays registered
// until the next level-built, and must outlive that.
class GoalIconReceiversHolder : public Singleton<GoalIconReceiversHolder> {
public:
    GoalIconReceiversHolder() = default;
    GoalIconReceiversHolder(const GoalIconReceiversHolder&) = default;

    // Clears the registry and hears level-built from now on.
    void OnEnable() override;

    // On level-built: a new empty registry, then the receiver request to the field.
    void FillGoalIconRecievers();
    // Adds the receiver under the goal id unless it is listed there already.
    void IGoalIconReceiverRequest(std::string goalStringId, IGoalIconReceiver* iGoalReceiver);
    void RegisterGoalIconReceiverReceiver(const std::string& goalStringId,
                                          IGoalIconReceiver* goalIconReceiver);
    // False (and no list) when nobody registered the id; otherwise true with the receivers that still accept
    // icons, in registration order (possibly none).
    bool GetGoalIconReceivers(const std::string& goalStringId,
                              std::vector<IGoalIconReceiver*>& goalIconReceivers) const;
    // A receiver that goes away before the next level-built takes itself out, so nobody is handed a
    // destroyed one.
    void UnregisterGoalIconReceiver(const IGoalIconReceiver* goalIconReceiver);
    // Whether the receiver is listed under any goal id (an icon's arrival checks its receiver is still
    // there).
    bool IsRegistered(const IGoalIconReceiver* goalIconReceiver) const;

private:
    std::map<std::string, std::vector<IGoalIconReceiver*>> _goalReceiversDictionary;
    bool _subscribed = false;
};
