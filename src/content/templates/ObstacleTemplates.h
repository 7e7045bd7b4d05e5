#pragma once

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The field-object components of the obstacles, goal objects and chained balls, with their editor values:
// each state's next state, the families they count with and their goal icons.
class ObstacleTemplates {
public:
    // Gives the template of the kind its component(s); false for a kind that is not one of these. `sprites`
    // is the template's sprite parent.
    static bool Attach(TemplateSet& set, PrefabName kind, engine::GameObject& object,
                       engine::GameObject& sprites);
};

}  // namespace content
