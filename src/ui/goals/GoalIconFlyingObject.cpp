/*
 * Prepares a pooled icon for its flight and leaves the flight itself to the base class. Awake
 * collects the renderers once; each Construct resolves them again, hands them to the base and
 * gives them the new sprites. The order matters, because the base Construct starts the flight.
 */
#include "ui/goals/GoalIconFlyingObject.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/InterfaceRef.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

namespace {

// The icons made in this run, for their names.
struct GoalIconCount : engine::RuntimeSystem {
    // Shared by all icons of the run and never lowered here, so a number is not given twice.
    int count = 0;
};

}  // namespace

void GoalIconFlyingObject::Awake() {
    _spriteRenderers = MakeRefs(GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
    int& count = engine::Runtime::Require().GetOrAddSystem<GoalIconCount>().count;
    // The count is read before it grows: with 2 icons made, "Icon" becomes "Icon2" and the next
    // one gets 3.
    GetGameObject().SetName(GetGameObject().Name() + std::to_string(count));
    ++count;
}

void GoalIconFlyingObject::Construct(PrefabName objectId, PrefabName goalIconObjectId, const Sprites& sprites,
                                     engine::GameObject* targetObject, IGoalIconReceiver* iGoalIconReceiver,
                                     float flyDuration, const engine::Spline* rout, Callback callBack) {
    // The renderers have to be known before the sprites are distributed over them.
    DefineSpriteRenderers(ResolveRefs(_spriteRenderers));
    DistributeSprites(sprites);
    // The qualified name runs the base version; a plain call would enter this override again. The
    // callback is moved because this is its last use.
    GoalIconFlyingObjectAbstract::Construct(objectId, goalIconObjectId, sprites, targetObject,
                                            iGoalIconReceiver, flyDuration, rout, std::move(callBack));
}

void GoalIconFlyingObject::DefineSpriteRenderers(
    const std::vector<engine::SpriteRenderer*>& spriteRenderers) {
    // The base takes the renderers first, so they are already in place when the record sets itself
    // up.
    GoalIconFlyingObjectAbstract::DefineSpriteRenderers(spriteRenderers);
    // An icon made outside the registry (a test's) has no record to refresh.
    if (PoolManagerDataContainer* record =
            ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
                typeid(IGoalIconFlyingObject), &GetGameObject()))
        record->PrepareAndSetUp();
}

// The result always holds a list, though it may be empty.
std::optional<std::vector<engine::SpriteRenderer*>> GoalIconFlyingObject::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

void GoalIconFlyingObject::Check(const engine::GameObject& driverObject) const {
    // An icon at the scene's root has no parent, and an empty name is logged for it.
    const engine::Transform* parent = GetTransform().Parent();
    engine::Debug::Log("\t driverObject: " + driverObject.Name() +
                       "\t parent: " + (parent != nullptr ? parent->GetGameObject().Name() : std::string()));
}
