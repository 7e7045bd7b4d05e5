#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class LevelDataScripObj;

// What the goal lists share: the levels they read and the icon a goal id shows.
namespace GoalIcons {

// A copy of the goal's icon template (from the object catalogue) under the parent. Throws when the catalogue
// has no icon for the id.
engine::GameObject& Create(const std::string& goalId, engine::Transform& parent);
// The level store's inspected and current levels; throw when the store has none.
const LevelDataScripObj& InspectedLevel();
const LevelDataScripObj& CurrentLevel();
// The level's amount for the first occurrence of the goal id; 0 when it is not a goal there.
int FullAmount(const LevelDataScripObj& level, const std::string& goalId);

}  // namespace GoalIcons
