#pragma once

#include <string>

#include "content/templates/TemplateSet.h"

namespace engine {
class GameObject;
}

namespace content {

// The templates that carry a rope: the hawser anchor (wheel, anchor and the rope between them) and the
// drop-down checker (two buoys and the rope between them), with the burst a cut rope leaves.
class RopeTemplates {
public:
    static engine::GameObject& Anchor(TemplateSet& set, const std::string& name);
    static engine::GameObject& DropDownChecker(TemplateSet& set, const std::string& name);
};

}  // namespace content
