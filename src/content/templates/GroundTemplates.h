#pragma once

#include <string>
#include <vector>

#include "content/templates/TemplateSet.h"

namespace engine {
class GameObject;
}

namespace content {

// The level's ground: the ground-mesh template (a spline shape with its fill, edge strip and edge collider),
// the stage backgrounds by name, and the ground-piece templates of the ground-object bank.
class GroundTemplates {
public:
    static constexpr const char* LevelMeshName = "LevelMesh";

    static engine::GameObject& BuildLevelMesh(TemplateSet& set);
    // "Reef1" .. "Reef4", the first being the fallback.
    static std::vector<engine::GameObject*> BuildBackgrounds(TemplateSet& set);
    static std::vector<engine::GameObject*> BuildGroundPieces(TemplateSet& set);
};

}  // namespace content
