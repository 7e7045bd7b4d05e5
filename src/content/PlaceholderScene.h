#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene until the splash scene exists: a camera and a little sea life.
struct PlaceholderScene {
    static constexpr const char* Name = "Placeholder";
    static void Build(engine::Scene& scene);
};

}  // namespace content
