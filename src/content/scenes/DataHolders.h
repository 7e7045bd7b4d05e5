#pragma once

namespace engine {
class Scene;
}

namespace content {

class GameAssets;

// The holders through which the facades read the run's data assets (settings, player data with its buffer,
// score table), on one object that is the scene's first.
void BuildDataHolders(engine::Scene& scene, const GameAssets& assets);

}  // namespace content
