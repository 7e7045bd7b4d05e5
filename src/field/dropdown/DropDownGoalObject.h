#pragma once

#include <vector>

#include "engine/physics/ContactPoint2D.h"
#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"

// A goal that is brought down rather than popped: it falls with the balls and is collected at the first
// update tick at which it touches the drop-down checker (anything on the checker's physics layer). Taps
// spend no move on it and rays leave it alone.
class DropDownGoalObject : public FieldObjectAbstract {
public:
    DropDownGoalObject() = default;
    DropDownGoalObject(const DropDownGoalObject&) = default;

    // The base's enabling, the next state copied in and a fresh contact buffer.
    void OnEnable() override;
    void OnDisable() override;

    // Collects the object when, active and unclaimed, it touches the checker; with the checker's sound.
    void EvilUpdate() override;
    // While fewer than the level allows are on the field, and, for a goal kind, fewer than still needed.
    bool CheckPermissionToSpawn() override;

    PrefabName NextStatePrefabName() const { return nextState; }

    // Editor-set.
    PrefabName nextState = PrefabName::Non;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;

private:
    void Collect();

    std::vector<engine::ContactPoint2D> _contactPoint2D;
};
