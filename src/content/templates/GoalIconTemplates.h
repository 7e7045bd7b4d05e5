#pragma once

#include <string>

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The flying goal icons: the icon templates get their path follower with its drawn route and their flying
// component; coloured balls send the plain icon, showing their own picture.
class GoalIconTemplates {
public:
    // Call once the kind's template has its field-object component. True when it handled the kind.
    static bool Attach(PrefabName kind, engine::GameObject& object);
    // An interface picture of the kind for screens: a 100 x 100 element whose images draw the kind's art at
    // IconUnit pixels per world unit.
    static engine::GameObject& BuildInterfaceIcon(TemplateSet& set, PrefabName kind, const std::string& name);

    static constexpr float IconUnit = 100.0f;
};

}  // namespace content
