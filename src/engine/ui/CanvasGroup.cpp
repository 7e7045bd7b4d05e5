/*
 * Clamps a group's opacity and walks up the parents to decide whether controls may react.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        for (CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            // Tested before the parents are ignored, so a group that ignores its parents can still
            // block its own controls.
            if (!group->_interactable) return false;
            if (group->_ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
