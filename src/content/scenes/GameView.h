#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// The level machinery of the playing field (GameScene) in this scene, and the game-view object "GameScene"
// over its visible part: the game camera, the holders of the level's structure, meshes, ground pieces and
// field objects, and the ground pieces' spawner. The singletons stay outside, so the main view reaches them
// while the game view is off. The player data is pointed at the level store's current level and at the object
// catalogue.
engine::GameObject& BuildGameView(engine::Scene& scene);

}  // namespace content
