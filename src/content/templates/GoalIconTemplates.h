#pragma once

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
};

}  // namespace content
