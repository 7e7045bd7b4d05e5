#pragma once

#include <string>

namespace engine {
class SceneManager;
}

// The editor's side of the game: which scenes exist and what they hold.
namespace content {

void RegisterScenes(engine::SceneManager& scenes);
// The scene the program opens first.
std::string FirstSceneName();

}  // namespace content
