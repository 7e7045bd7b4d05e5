#pragma once

#include <string>

#include "engine/ui/UIBuilder.h"

namespace engine {
class InputField;
class Transform;
}


// The pieces the tool screens are made of.
namespace content::tools {

// A number field: a box with its text and placeholder, and "-" / "+" buttons at its sides that step the
// number (from the text, else the placeholder) and end the edit.
engine::InputField& AddNumberField(engine::Transform& parent, const std::string& name,
                               const engine::Placement& placement);
// A caption left of a field.
void AddCaption(engine::Transform& parent, const std::string& text, const engine::Placement& placement);

}  // namespace content::tools
