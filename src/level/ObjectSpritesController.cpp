/*
 * Moves the sprites of handed-out objects to a target layer and order, and leaves the way back to
 * each object's registry entry. The lift, tint, tag and reset passes each fetch a fresh list of
 * active entries, so objects handed out since the last pass are included. The target layer and
 * order are members shared by the passes: the power-up call changes them and later lifts reuse
 * them. Where the lift and the tint run together the lift goes first, because the tint overwrites
 * the orders it has just set.
 */
#include "level/ObjectSpritesController.h"

#include "core/events/EventsHolderPlayableObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "level/ObjectsStorage.h"

namespace {

// The handed-out entries with the sprite capability, in hand-out order.
std::vector<PoolManagerDataContainer*> ActiveSpriteEntries() {
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // The count and the lookups below use the same type and active state, so i runs over exactly
    // the positions of that filtered sequence.
    const int count = registry.GetObjectsAmountOfTypeByActiveState(typeid(ISpriteRenderUtility), true);
    std::vector<PoolManagerDataContainer*> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(&registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
            typeid(ISpriteRenderUtility), i, true));
    return entries;
}

}  // namespace

void ObjectSpritesController::OnDisable() {
    // When the field is torn down (quit, scene unload) the registry may be gone already: nothing to restore.
    if (ObjectsStorage::ApplicationIsQuitting()) return;
    // The storage is searched for and its registry tested by hand, because RequireRegistry would
    // throw when there is no registry.
    const ObjectsStorage* storage = engine::FindObjectOfType<ObjectsStorage>(true);
    if (storage == nullptr || storage->PlayableObjectsHolder() == nullptr) return;
    ResetSpritesLayer();
}

void ObjectSpritesController::SetSpritesForPowerUp() {
    // Both values outlast the power-up: ResetSpritesLayer restores the renderers but not these
    // fields, so a later lift uses them again.
    _spriteLayerName = "UI";
    _spriteLayerOrder = 3;
    SetAllSpriteRenderInterfaces(_spriteLayerName, _spriteLayerOrder);
}

void ObjectSpritesController::SetAllSpriteRenderInterfaces(const std::string& layerName, int baseOrder) {
    const std::vector<PoolManagerDataContainer*> entries = ActiveSpriteEntries();
    _objectAmount = static_cast<int>(entries.size());
    // One record per entry, at the same index. Entries skipped below keep an empty record, and the
    // records of an earlier lift are discarded.
    objectsSprites.assign(entries.size(), {});
    for (size_t a = 0; a < entries.size(); ++a) {
        PoolManagerDataContainer& entry = *entries[a];
        _dataContainer = entry.GameObject();
        const ::IFieldObject* fieldObject = entry.IFieldObject();
        if (!entry.CheckIfContains(typeid(IFieldObject)) || fieldObject == nullptr) continue;
        const PrefabName kind = fieldObject->GetObjectId();
        if (kind == PrefabName::PetPenguin || kind == PrefabName::Chest) continue;
        const auto renderers = entry.ISpriteRenderUtility()->GetAllSpriteRenderers();
        if (!renderers) continue;
        ObjectsSprites& record = objectsSprites[a];
        record._gameObject = entry.GameObject();
        for (const engine::SpriteRenderer* renderer : *renderers) {
            // A null renderer still gets placeholder values, so position k in the three lists
            // matches position k in the renderer list.
            record._sortingLayerName.push_back(renderer ? renderer->SortingLayerName() : std::string());
            record._sortingOrder.push_back(renderer ? renderer->SortingOrder() : 0);
            record._color.push_back(renderer ? renderer->GetColor() : engine::Color::White());
        }
        for (size_t k = 0; k < renderers->size(); ++k) {
            engine::SpriteRenderer* renderer = (*renderers)[k];
            if (renderer == nullptr) continue;
            renderer->SetSortingLayerName(layerName);
            // The list position keeps an object's own sprites stacked in order: with base 3, three
            // renderers get 3, 4 and 5. A null renderer leaves its number unused.
            renderer->SetSortingOrder(baseOrder + static_cast<int>(k));
        }
    }
}

void ObjectSpritesController::ResetSpritesLayer() {
    for (PoolManagerDataContainer* entry : ActiveSpriteEntries()) {
        // Entries without a renderer list have nothing to restore and are passed over, as in the
        // lift.
        if (entry->ISpriteRenderUtility()->GetAllSpriteRenderers()) entry->ResetSpriteDataToDefault();
    }
}

void ObjectSpritesController::ResetSpritesTags() {
    for (PoolManagerDataContainer* entry : ActiveSpriteEntries()) {
        engine::GameObject* object = entry->GameObject();
        if (object != nullptr && entry->ISpriteRenderUtility()->GetAllSpriteRenderers())
            object->SetTag("Untagged");
    }
}

void ObjectSpritesController::Subscribe() {
    EventsHolderPlayableObject::OnPlayableAddedOnScene.Subscribe(
        this, &ObjectSpritesController::OnSetSpriteRenderInterfaces);
    // The event covers only objects added from now on, so those already on the field are lifted
    // here.
    SetAllSpriteRenderInterfaces(_spriteLayerName, _spriteLayerOrder);
    GetContainsDropDownCheckerType();
}

void ObjectSpritesController::UnSubscribe() {
    // The handler goes before the restore, so a later addition no longer lifts the restored
    // sprites through this event.
    EventsHolderPlayableObject::OnPlayableAddedOnScene.Unsubscribe(
        this, &ObjectSpritesController::OnSetSpriteRenderInterfaces);
    ResetSpritesLayer();
}

void ObjectSpritesController::ActivateSortingOrderForObjects(bool /*activeState*/, bool /*colliderState*/) {
    // Neither flag is read: either value runs the same lift and tint.
    SetAllSpriteRenderInterfaces(_spriteLayerName, _spriteLayerOrder);
    GetContainsDropDownCheckerType();
}

void ObjectSpritesController::OnSetSpriteRenderInterfaces(engine::GameObject* /*playableObject*/,
                                                          PrefabName /*objectId*/) {
    // The added object is not singled out; the whole field is lifted again with the current
    // target.
    SetAllSpriteRenderInterfaces(_spriteLayerName, _spriteLayerOrder);
}

// Tints dropdown objects and raises them, and the first line of objects with line renderers, above
// the plain lifted orders by an offset of 10.
void ObjectSpritesController::GetContainsDropDownCheckerType() {
    const std::vector<PoolManagerDataContainer*> entries = ActiveSpriteEntries();
    for (size_t id = 0; id < entries.size(); ++id) {
        PoolManagerDataContainer& entry = *entries[id];
        const auto renderers = entry.ISpriteRenderUtility()->GetAllSpriteRenderers();
        if (!renderers) continue;
        for (size_t k = 0; k < renderers->size(); ++k) {
            engine::SpriteRenderer* renderer = (*renderers)[k];
            if (entry.CheckIfContains(typeid(IDropdownChecker)) && renderer != nullptr) {
                renderer->SetColor(_colorUtility);
                // With the default order 101, an object's first two renderers get 111 and 112;
                // after the power-up call set it to 3, they get 13 and 14.
                renderer->SetSortingOrder(static_cast<int>(k) + _spriteLayerOrder + 10);
                renderer->SetSortingLayerName(_spriteLayerName);
            }
            if (!entry.CheckIfContains(typeid(ILineRendererUtility))) continue;
            const auto lines = entry.ILineRendererUtility()->GetLineRenderers();
            if (!lines || lines->empty() || lines->front() == nullptr) continue;
            lines->front()->SetStartColor(_gradientUtility.start);
            lines->front()->SetEndColor(_gradientUtility.end);
            // The line's order follows the entry's position, not the renderer's, so each turn of
            // the inner loop writes the same value: entry 2 with order 3 gives 15.
            lines->front()->SetSortingOrder(static_cast<int>(id) + _spriteLayerOrder + 10);
        }
    }
}
