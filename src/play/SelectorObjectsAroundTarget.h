#pragma once

#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "core/singleton/Singleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Lifts the balls that a tutorial step points at above the tutorial's dimmed layer and tags them "Tutorial",
// which makes them the only objects the tap dispatcher serves in the tutorial touch state.
class SelectorObjectsAroundTarget : public Singleton<SelectorObjectsAroundTarget> {
public:
    // The size of one check's query buffer: colliders past it are not seen.
    static constexpr int ColliderBufferSize = 20;

    SelectorObjectsAroundTarget() = default;
    SelectorObjectsAroundTarget(const SelectorObjectsAroundTarget&) = default;

    // While enabled, an object that leaves the field loses the tag "Tutorial" and its collected collider is
    // forgotten: a pooled ball comes back later elsewhere and must be neither tappable in the tutorial nor
    // lifted by a later check. Disabling forgets every collected collider.
    void OnEnable() override;
    void OnDisable() override;

    // The plain balls of the kind whose colliders overlap the circle of `range` around the object are
    // collected; then every collected collider of that kind (earlier checks' included) has its object lifted
    // to the layer "UI", order 15, and tagged "Tutorial". Nothing without an object.
    void ColliderCheck(PrefabName identifierBallName, engine::GameObject* objectPosition, float range);

    // Gives the k-th sprite renderer of the registered field object the layer and the order + k, then tags
    // the object of every collider of the field object. Nothing without a target; a target that is not a
    // registered field object throws.
    static void ChangeObjectSortingComponent(engine::GameObject* targetObject, const std::string& tagName,
                                             const std::string& sortingLayerName, int sortingOrder);

    const std::vector<engine::Ref<engine::Collider2D>>& CollectedColliders() const { return _collider2Ds; }
    // Every object a check has lifted, in order (never cleared here).
    const std::vector<engine::Ref<engine::GameObject>>& ColoredTutorialObjects() const {
        return _coloredTutorialObjectlist;
    }

private:
    void ForgetRemoved(engine::GameObject* playableObject, PrefabName objectId);

    std::vector<engine::Ref<engine::Collider2D>> _collider2Ds;
    std::vector<engine::Ref<engine::GameObject>> _coloredTutorialObjectlist;
};
