#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// The game camera's rig "Main Camera": the path follower it flies with, the game-scene design rectangle
// (18 x 32 units, the stage with a margin) and, as a child, the camera tagged "MainCamera".
engine::GameObject& BuildGameCamera(engine::Scene& scene);

}  // namespace content
