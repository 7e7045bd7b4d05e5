#pragma once

namespace engine {
class GameObject;
}

// Gives a parked object back the state of its template for everything play changes on a field object: tag
// and layer, the local turn and size (and the children's places and activity), the renderers' sorting and
// enabling, the sprites' colour and flips, the bodies' type, simulation, gravity, constraints and motion,
// the colliders' enabling. Children are matched by place; a subtree whose children no longer match the
// template's is restored down to that level only. Called on the parked (inactive) object before it is
// handed out again, so its enable handlers see the template's state.
class PooledObjectReset {
public:
    static void Restore(engine::GameObject& reused, const engine::GameObject& original);
};
