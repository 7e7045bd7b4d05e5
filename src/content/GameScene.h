#pragma once

namespace engine {
class Scene;
}

namespace content {

// The playing field of the game view: the camera, the object catalogue and registry, the level store and
// loading, the spawner, the level builder with its four parent objects, the ground-piece set-up and the scene
// storages. Prepare-level (EventsHolderCommon::PrepareLevelToLaunch) puts a level on it.
struct GameScene {
    static constexpr const char* Name = "Game";
    static void Build(engine::Scene& scene);
};

}  // namespace content
