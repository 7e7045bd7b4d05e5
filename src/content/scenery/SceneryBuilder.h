#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// The moving decoration behind the playing field, under the camera rig so it stays in view: light clouds
// drifting across, bubbles rising like balloons, the sky's glow sliding sideways and a scrolling caustic
// texture over the water. All of it on the background layer, above the stage water and below the ground.
engine::GameObject& BuildScenery(engine::GameObject& cameraRig);

}  // namespace content
