#pragma once

#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The destruction effects of the field templates: a burst of debris in the kind's colour on a child
// "Efx", kept inactive until the object plays it (FieldObjectAbstract::EfxPlay).
class EffectTemplates {
public:
    // Gives the template's field object its effect; nothing for a template without a field object or one
    // that has an effect already. Returns the object.
    static engine::GameObject& GiveDestructionEffect(engine::GameObject& object, PrefabName kind);
};

}  // namespace content
