/*
 * Sends each kind built from several parts to its rope or pet builder and returns null for the
 * rest, which FieldTemplates::Build takes as the sign to build the kind from its recipe instead.
 */
#include "content/templates/ComposedTemplates.h"

#include "content/templates/PetTemplates.h"
#include "content/templates/RopeTemplates.h"

namespace content {

engine::GameObject* ComposedTemplates::Build(TemplateSet& set, PrefabName kind, const std::string& name) {
    switch (kind) {
        case PrefabName::DropDownChecker:
            return &RopeTemplates::DropDownChecker(set, name);
        case PrefabName::AnchorHawser:
            return &RopeTemplates::Anchor(set, name);
        case PrefabName::PetBuoy:
            return &PetTemplates::PetBuoy(set, name);
        case PrefabName::PetPenguin:
            return &PetTemplates::PetPenguin(set, name);
        default:
            return nullptr;
    }
}

}  // namespace content
