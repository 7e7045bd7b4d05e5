#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene until the splash scene exists: a camera, a ball, the sea floor and a title.
struct PlaceholderScene {
    static constexpr const char* Name = "Placeholder";
    static void Build(engine::Scene& scene);
};

}  // namespace content
