#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

// The developer tools' scenes: each is reached by name (from a scene-change button or a developer launch).
namespace content::ToolScenes {

inline constexpr std::string_view LevelSettingsEditor = "LevelSettingsEditor";
inline constexpr std::string_view LevelDownloader = "LevelDownloader";
// The name the level editor's open button loads.
inline constexpr std::string_view Editor = "Editor";

void Register(engine::SceneManager& scenes);

}  // namespace content::ToolScenes
