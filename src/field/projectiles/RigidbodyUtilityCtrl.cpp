/*
 * Resets the body of every active registered object while the excepted ones come out unchanged.
 * Their current body data is buffered first, the reset then runs over all active objects, and the
 * buffers are applied last.
 */
#include "field/projectiles/RigidbodyUtilityCtrl.h"

#include "level/IRigidbodyUtility.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

void RigidbodyUtilityCtrl::ResetAllRigidBodyObjects(const std::vector<engine::GameObject*>& exceptions) {
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    const int count = registry.GetObjectsAmountOfTypeByActiveState(typeid(IRigidbodyUtility), true);
    std::vector<PoolManagerDataContainer*> kept;
    for (engine::GameObject* object : exceptions) {
        if (object == nullptr) continue;
        if (PoolManagerDataContainer* record = registry.GetPoolManagerDataContainerContainer(*object)) {
            // Must come before the reset loop, which does not spare excepted objects.
            record->SaveToBufferCurrentRigidBodyData();
            kept.push_back(record);
        }
    }
    for (int i = 0; i < count; ++i)
        registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(typeid(IRigidbodyUtility), i, true)
            .ResetRigidBodyToDefault();
    for (PoolManagerDataContainer* record : kept) record->ApplyBufferDataToRigidBody();
}
