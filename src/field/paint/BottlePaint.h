#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"

// The bottle of paint, a goal object of one colour. It cannot be tapped; a hit (an explosion, a projectile)
// plays its effect, leaves a painter (a plain object made from _dropPainter) where it stood, and removes the
// bottle under the kind its goal names, asking for another bottle of its own kind.
class BottlePaint final : public FieldObjectAbstract {
public:
    BottlePaint() = default;
    BottlePaint(const BottlePaint&) = default;

    // On the field: claims itself and plays its effect, which then substitutes it. The delay is not used.
    void ObjectHit(float delay) override;
    bool ReactsToHit() const override { return true; }
    // The painter at the bottle's place, then the removal. The delay is not used.
    void Substitute(float delay) override;
    // Asked of the kind's template: fewer of the kind on the field than the level allows and, when the kind
    // is a goal of the level, fewer than are still to be collected.
    bool CheckPermissionToSpawn() override;

    // The kind the removal is reported under: the one the first goal id names, or the bottle's own kind
    // when the goal id names no kind.
    PrefabName GoalKind() const;

    // Editor-set.
    engine::Ref<engine::GameObject> _dropPainter;
    PrefabName _dropColor = PrefabName::Non;  // not read
};
