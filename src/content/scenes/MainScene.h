#pragma once

namespace engine {
class Scene;
}

namespace content {

// The scene of both views. Its objects are created, and so wake and subscribe, in this order: the data
// holders; the storage driver with the singleton templates it instantiates (lives, audio, safe area); the
// fader (its view-request handlers come before the scene manager's); the game view (the playing field under
// one object, after the level machinery: catalogue, registry, level store and loading, spawner, builder);
// the screens (canvases, the home screen, the start-up pop-ups and the questionnaire screen); and last the
// scene manager, whose start sequence waits for the storage driver.
struct MainScene {
    static constexpr const char* Name = "Main";
    static void Build(engine::Scene& scene);
};

}  // namespace content
