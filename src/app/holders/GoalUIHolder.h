/*
 * Stores two separate lists, which the setters replace as a whole and the getters hand out by
 * const reference.
 */
#pragma once

#include <string>
#include <vector>

#include "app/assets/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Goal objects and their ids as authored; nothing in the game reads them.
class GoalUIHolder : public DataAsset {
public:
    const std::vector<engine::Ref<engine::GameObject>>& GoalHolder() const { return _goalHolder; }
    // Each setter touches its own list only, so the two lengths can differ between the calls.
    void SetGoalHolder(std::vector<engine::Ref<engine::GameObject>> goalHolder) {
        _goalHolder = std::move(goalHolder);
    }
    const std::vector<std::string>& ObjectID() const { return _objectId; }
    void SetObjectID(std::vector<std::string> objectId) { _objectId = std::move(objectId); }

private:
    std::vector<engine::Ref<engine::GameObject>> _goalHolder;
    std::vector<std::string> _objectId;
};
