#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Settings that reach every element below its object: an opacity multiplied into their drawing, whether
// controls there react (interactable), and whether they take pointer raycasts at all. Groups combine down the
// hierarchy (alphas multiply, a false wins) up to a group that ignores its parents. Elements whose groups
// multiply to an alpha of 0 take no raycasts. A disabled group or one
// on an inactive object has no effect.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // Whether the groups on the object and above it let its controls react.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
