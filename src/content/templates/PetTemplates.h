#pragma once

#include <string>

#include "content/templates/TemplateSet.h"

namespace engine {
class GameObject;
}

namespace content {

// The pets' templates: the lifebuoy pet with its colour locks and the falling penguin.
class PetTemplates {
public:
    static engine::GameObject& PetBuoy(TemplateSet& set, const std::string& name);
    static engine::GameObject& PetPenguin(TemplateSet& set, const std::string& name);
};

}  // namespace content
