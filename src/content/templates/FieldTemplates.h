#pragma once

#include <string>

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The object templates of the catalogue's kinds: what stands on the field (its art under "Sprites", the
// collider, body and physics layer its kind needs, and its field-object component) and its pictures in the
// interface.
class FieldTemplates {
public:
    // The field template of the kind, named `name`.
    static engine::GameObject& Build(TemplateSet& set, PrefabName kind, const std::string& name);
    // An interface picture of the kind (icon, animated icon or goal-panel element), named `name`.
    static engine::GameObject& BuildIcon(TemplateSet& set, PrefabName kind, const std::string& name);
};

}  // namespace content
