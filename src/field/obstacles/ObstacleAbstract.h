#pragma once

#include <vector>

#include "core/kinds/PrefabName.h"
#include "field/FieldObjectAbstract.h"

namespace engine {
class GameObject;
}
class PoolManagerDataContainer;

// What obstacles and goal objects of the field share: a hit plays the break effect and then substitutes the
// object; those that hear their neighbours break when a coloured ball they care about leaves the field
// within reach of their circle collider (not in the game step in which they appeared); and the next states
// they leave behind are their registry children at their place. A tap spends no move.
class ObstacleAbstract : public FieldObjectAbstract {
public:
    ObstacleAbstract() = default;
    ObstacleAbstract(const ObstacleAbstract&) = default;

    // The base's enabling, then the class's next state, then (for listeners) the removal event.
    void OnEnable() override;
    void OnDisable() override;

    // Only while on the field: claims the object and plays its effect, which substitutes it. The delay is
    // not used.
    void ObjectHit(float delay) override;
    bool ReactsToHit() const override { return true; }

    // How far a ball's centre may be for this obstacle to feel its removal: the own circle collider's
    // radius (as set) + InteractionDistanceOffset + the balls' radius; none without a circle collider.
    bool IsWithinReach(engine::Vector2 point) const;

protected:
    // Puts the class's own next-state field into the base's; called on every enabling.
    virtual void CopyNextState() {}
    // Whether this obstacle listens to removals at all.
    virtual bool HearsNeighbours() const { return false; }
    // Whether a removal of this record under this kind can break the obstacle (the step and the distance
    // are tested by the caller). Default: any coloured ball.
    virtual bool BreaksOn(const PoolManagerDataContainer& removed, PrefabName kind) const;

    // An object of the kind as this obstacle's registry child, at its position; with `withBodyType` its
    // body gets this obstacle's _rigidBodyType.
    engine::GameObject& SpawnNextState(PrefabName kind, bool withBodyType);
    // The next state (_nextState) at this place, as is, and this object off the field asking for nothing.
    void ReplaceByNextState(float delay);
    // Leaves the field through the spawner without goal counting.
    void RemoveWithRequest(PrefabName requestToSpawn, float delay);
    // The first goal icon, as a list; throws std::logic_error when the template names none.
    Sprites FirstGoalIcon() const;
    // The first state of a family; throws std::logic_error for an empty list.
    PrefabName FirstStateOf(const std::vector<PrefabName>& states) const;
    // Sets the kind from the object's name, as the spawner asks the permission of a template, which was
    // never created.
    void ReadKindFromName() { SetObjectId(GetIdEnumByGameObjectName()); }

private:
    void PlayableRemoved(engine::GameObject* removed, PrefabName kind);
    bool _listening = false;
};
