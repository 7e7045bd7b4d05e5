#pragma once

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The field-object components of the booster kinds (the row, cross and mine of three sizes each, with their
// state clips and merge data) and of the paint bottles (their destruction effect and the painter they leave).
class BoosterTemplates {
public:
    // Gives the kind's template (its collider, body and art already on it) its components; false for a kind
    // this does not handle.
    static bool Attach(TemplateSet& set, PrefabName kind, engine::GameObject& object,
                       engine::GameObject& sprites);
};

}  // namespace content
