/*
 * Collects the colliders of plain balls near a target and lifts their objects for the tutorial by
 * changing sorting layer, order and tag. ColliderCheck fills _collider2Ds from a physics query,
 * filters it by the kind the registry reports, and passes each match to
 * ChangeObjectSortingComponent. The removal event works the other way: ForgetRemoved takes the tag
 * off and drops the collider, so the collection follows what is still on the field.
 */
#include "play/SelectorObjectsAroundTarget.h"

#include <array>
#include <span>

#include "core/events/EventsHolderPlayableObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "field/IFieldObject.h"
#include "field/NormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

namespace {

// The kind of the registered field object that owns the collider; Non for anything else.
PrefabName KindOf(const PlayableObjectsHolder& registry, const engine::Collider2D& collider) {
    // The membership test has to come first: the lookup by collider returns a reference, so it has
    // no null with which to report an unregistered collider.
    if (!registry.CheckIfColliderIsPlayableObject(collider)) return PrefabName::Non;
    const IFieldObject* fieldObject = registry.GetPoolManagerDataContainerByCollider(collider).IFieldObject();
    return fieldObject != nullptr ? fieldObject->GetObjectId() : PrefabName::Non;
}

}  // namespace

void SelectorObjectsAroundTarget::OnEnable() {
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(this,
                                                                &SelectorObjectsAroundTarget::ForgetRemoved);
}

void SelectorObjectsAroundTarget::OnDisable() {
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Unsubscribe(
        this, &SelectorObjectsAroundTarget::ForgetRemoved);
    _collider2Ds.clear();
}

void SelectorObjectsAroundTarget::ForgetRemoved(engine::GameObject* playableObject, PrefabName /*objectId*/) {
    // The object goes back to the pool; it must not come back on the field still tappable for the tutorial.
    if (playableObject != nullptr && playableObject->CompareTag("Tutorial"))
        playableObject->SetTag("Untagged");
    // Colliders that no longer exist are swept out on the same pass. With a null playableObject
    // that sweep is all that happens, since the address of a live collider's object is never null.
    std::erase_if(_collider2Ds, [playableObject](const engine::Ref<engine::Collider2D>& collider) {
        const engine::Collider2D* alive = collider.Get();
        return alive == nullptr || &alive->GetGameObject() == playableObject;
    });
}

void SelectorObjectsAroundTarget::ColliderCheck(PrefabName identifierBallName,
                                                engine::GameObject* objectPosition, float range) {
    if (objectPosition == nullptr) return;
    const engine::Vector3 centre = objectPosition->GetTransform().Position();
    std::array<engine::Collider2D*, ColliderBufferSize> buffer{};
    const int found = engine::Physics2D::OverlapCircle({centre.x, centre.y}, range, std::span(buffer));
    // With no overlap at all the check ends here, so colliders kept from earlier checks are not
    // lifted again either.
    if (found == 0) return;
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    for (int i = 0; i < found; ++i) {
        engine::Collider2D* collider = buffer[static_cast<size_t>(i)];
        // The component is looked for on the collider's own object, so a collider on another
        // object of the same ball does not pass.
        if (collider->GetGameObject().GetComponent<NormalColoredBallObject>() == nullptr) continue;
        if (KindOf(registry, *collider) == identifierBallName) _collider2Ds.emplace_back(collider);
    }
    // The loop below walks a copy, so a change to _collider2Ds while objects are being lifted
    // cannot invalidate its iterators.
    const std::vector<engine::Ref<engine::Collider2D>> collected = _collider2Ds;
    for (const engine::Ref<engine::Collider2D>& kept : collected) {
        engine::Collider2D* collider = kept.Get();
        // The kind is asked again because the collection can hold colliders that earlier checks
        // gathered for other kinds, or whose object has since gone.
        if (collider == nullptr || KindOf(registry, *collider) != identifierBallName) continue;
        engine::GameObject& object = collider->GetGameObject();
        _coloredTutorialObjectlist.emplace_back(&object);
        ChangeObjectSortingComponent(&object, "Tutorial", "UI", 15);
    }
}

void SelectorObjectsAroundTarget::ChangeObjectSortingComponent(engine::GameObject* targetObject,
                                                               const std::string& tagName,
                                                               const std::string& sortingLayerName,
                                                               int sortingOrder) {
    if (targetObject == nullptr) return;
    PoolManagerDataContainer& record =
        ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObject(typeid(IFieldObject),
                                                                                        *targetObject);
    const IFieldObject* fieldObject = record.IFieldObject();
    const ISpriteRenderUtility* sprites = record.ISpriteRenderUtility();
    // An object without the sprite utility, or one whose utility returns no list, skips the
    // sorting and still gets its colliders tagged below.
    if (const auto renderers = sprites != nullptr ? sprites->GetAllSpriteRenderers() : std::nullopt) {
        for (size_t k = 0; k < renderers->size(); ++k) {
            engine::SpriteRenderer* renderer = (*renderers)[k];
            if (renderer == nullptr) continue;
            renderer->SetSortingLayerName(sortingLayerName);
            // Adding k keeps the renderers stacked in list order: from order 15, three renderers
            // get 15, 16 and 17. A null entry leaves its number unused, so a null in the middle
            // gives 15 and 17.
            renderer->SetSortingOrder(sortingOrder + static_cast<int>(k));
        }
    }
    if (fieldObject == nullptr) return;
    if (const auto colliders = fieldObject->GetAllColliders()) {
        for (engine::Collider2D* collider : *colliders) {
            // The tag goes to the object that carries each collider, which need not be
            // targetObject itself.
            if (collider != nullptr) collider->GetGameObject().SetTag(tagName);
        }
    }
}
