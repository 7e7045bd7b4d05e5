#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene until the splash scene exists: a camera, a ball, the sea floor, a title and a screen panel
// with a greeting and a button.
struct PlaceholderScene {
    static constexpr const char* Name = "Placeholder";
    static void Build(engine::Scene& scene);
};

}  // namespace content
