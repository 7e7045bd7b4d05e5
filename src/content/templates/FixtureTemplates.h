#pragma once

#include <vector>

#include "content/templates/TemplateSet.h"

namespace engine {
class GameObject;
}

namespace content {

// The field's fixtures that are no kind of the catalogue and that the level builder stands on the stages
// from a level's lists: the fan (a paddle wheel held in place, turning by itself or when hit) and the corals
// (rock the balls roll off), one template per coral type.
class FixtureTemplates {
public:
    static engine::GameObject& BuildFan(TemplateSet& set);
    // "CoralBranch" (the fallback), "CoralBrain", "CoralTube".
    static std::vector<engine::GameObject*> BuildCorals(TemplateSet& set);
};

}  // namespace content
