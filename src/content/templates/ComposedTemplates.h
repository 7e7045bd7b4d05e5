#pragma once

#include <string>

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The field templates made of several parts: the drop-down checker (two buoys and a rope), the hawser
// anchor (anchor, wheel and rope), the lifebuoy pet with its locks and the penguin.
class ComposedTemplates {
public:
    // Null for a kind that is not composed.
    static engine::GameObject* Build(TemplateSet& set, PrefabName kind, const std::string& name);
};

}  // namespace content
