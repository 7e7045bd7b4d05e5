/*
 * Gives the goal lists and cells one place to fetch icon copies, the inspected or current level,
 * and goal amounts. Missing icons and levels end in an exception, whereas a goal without an amount
 * simply counts as 0.
 */
#include "ui/goals/GoalIcons.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"

namespace GoalIcons {

engine::GameObject& Create(const std::string& goalId, engine::Transform& parent) {
    engine::GameObject* icon = ObjectsStorage::RequireCatalogue()->GetGoalUiPrefab(goalId);
    if (icon == nullptr) throw std::logic_error("No goal icon for the goal \"" + goalId + "\"");
    engine::GameObject& copy = engine::Instantiate(*icon, &parent);
    // A copy takes over the template's active state, so it is switched on in case the template is
    // kept off.
    copy.SetActive(true);
    return copy;
}

const LevelDataScripObj& InspectedLevel() {
    const auto& level = LevelStorage::Require().InspectedLevel();
    if (!level) throw std::logic_error("No level is inspected");
    return *level;
}

const LevelDataScripObj& CurrentLevel() {
    const auto& level = LevelStorage::Require().CurrentLevel();
    if (!level) throw std::logic_error("No level is played");
    return *level;
}

int FullAmount(const LevelDataScripObj& level, const std::string& goalId) {
    const std::vector<std::string>& ids = level.GoalObjectId();
    const auto found = std::find(ids.begin(), ids.end(), goalId);
    const auto index = static_cast<size_t>(found - ids.begin());
    // Ids and amounts are parallel lists that may differ in length. With ids {a, b, a} and amounts
    // {5}, a gives 5 from its first place, while b has index 1, past the end, and gives 0.
    if (found == ids.end() || index >= level.GoalObjectAmount().size()) return 0;
    return level.GoalObjectAmount()[index];
}

}  // namespace GoalIcons
