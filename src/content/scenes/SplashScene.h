#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene: the data assets' holders, the splash screen (kept until start-up hides it) and the starter
// that reads the player's progress and loads the scene "Main".
struct SplashScene {
    static constexpr const char* Name = "Splash";
    static void Build(engine::Scene& scene);
};

}  // namespace content
