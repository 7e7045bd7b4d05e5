/*
 * Records what a pooled scene object can do and how it was first set up, then switches it on and
 * off and puts those settings back. The constructor seeds the capability map with false for the
 * fifteen types and runs FillComponentData, which looks up the interfaces, sets their flags and
 * takes the snapshots. PrepareAndSetUp runs the same scan again and marks the entry ready. The
 * reset methods read the snapshots, so they give back the state seen by the latest scan that took
 * one. Activation and resets check a flag or a reference before acting, because a capability may
 * be absent.
 */
#include "level/PoolManagerDataContainer.h"

#include "core/singleton/IReadyToUseExtention.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

// The object's own colliders, then those of its active descendants, depth first.
void CollectColliders(const engine::GameObject& object, std::vector<engine::Ref<engine::Collider2D>>& into) {
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
        into.emplace_back(collider);
    const engine::Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        const engine::GameObject& child = transform.GetChild(i).GetGameObject();
        // An inactive child hides its whole subtree, even grandchildren that are active
        // themselves. The object passed in first is not tested, so a parked root still gives its
        // own colliders. With one collider on the root, one on an active child and two on an
        // inactive child, the result holds two.
        if (child.ActiveSelf()) CollectColliders(child, into);
    }
}

template <class T>
void SetEnabledAll(const std::vector<T*>& components, bool enabled) {
    for (T* component : components) {
        // Null slots are skipped, so a component list with gaps can be passed as it is.
        if (component != nullptr) component->SetEnabled(enabled);
    }
}

}  // namespace

const std::array<std::type_index, 15>& PoolManagerDataContainer::AllSupportedTypeArray() {
    // The leading :: is needed because the class has methods with the same names as the
    // interfaces, and inside a member function the plain name would find the method.
    // std::type_index has no default constructor, so an entry list shorter than fifteen does not
    // compile.
    static const std::array<std::type_index, 15> types{
        typeid(engine::GameObject),
        typeid(::IFieldObject),
        typeid(::IDropdownChecker),
        typeid(::INormalColoredBallObject),
        typeid(::IAnchor),
        typeid(::IPetBuoyLocked),
        typeid(::IBooster),
        typeid(::IGoalIconFlyingObject),
        typeid(::ISpriteRenderUtility),
        typeid(::ILineRendererUtility),
        typeid(::IGameObjectUtility),
        typeid(::IDecorationObjectUtility),
        typeid(::IRigidbodyUtility),
        typeid(::IColliderUtility),
        typeid(::IAnimationUtility),
    };
    return types;
}

PoolManagerDataContainer::PoolManagerDataContainer(engine::GameObject& driverGameObject,
                                                   PrefabName objectId) {
    // Seeding comes before the scan so that each supported type has a key. Later lookups with []
    // then find an existing flag instead of adding one, and CheckIfContains can use at().
    for (const std::type_index& type : AllSupportedTypeArray())
        _dictionarySuportedInterfaces.emplace(type, false);
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, false);
    _gameObject = &driverGameObject;
    _objectId = objectId;
    _isActiveOnScene = false;
    FillComponentData(driverGameObject);
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    CollectColliders(driverGameObject, colliders);
    // The optional stays empty when nothing was collected, so readers test for a value instead of
    // for an empty list.
    if (!colliders.empty()) _colliders = std::move(colliders);
}

template <class I>
bool PoolManagerDataContainer::Find(engine::GameObject& object, InterfaceRef<I>& field) {
    I* found = object.GetComponent<I>();
    // A failed search leaves both the field and the flag as they were. A capability found by an
    // earlier scan therefore stays listed, which is why users of the flag also test the reference
    // for null.
    if (found == nullptr) return false;
    field = InterfaceRef<I>(found);
    _dictionarySuportedInterfaces[typeid(I)] = true;
    return true;
}

// Runs for a new entry and again on PrepareAndSetUp and RefreshInitData. Each successful sprite,
// line or body lookup replaces the matching snapshot with the current values, so calling this
// after play has changed the object makes the changed state the new default.
void PoolManagerDataContainer::FillComponentData(engine::GameObject& object) {
    _dictionarySuportedInterfaces[typeid(engine::GameObject)] = true;
    Find(object, _iFieldObject);
    Find(object, _iDropdownChecker);
    Find(object, _iAnchor);
    Find(object, _iPetBuoyLocked);
    Find(object, _iNormalColoredBallObject);
    Find(object, _iBooster);
    Find(object, _iGoalIconFlyingObject);
    if (Find(object, _iSpriteRenderUtility)) {
        // Dropped first so that a capability that now gives no list leaves no snapshot, rather
        // than one from an earlier scan.
        _spriteInitData.reset();
        if (const auto renderers = _iSpriteRenderUtility->GetAllSpriteRenderers()) {
            std::vector<SpriteRenderData> snapshot;
            for (const engine::SpriteRenderer* renderer : *renderers) {
                if (renderer == nullptr) {
                    // A default record holds the place of a null renderer, because the reset
                    // matches records to renderers by index. For a list of A, null, B the snapshot
                    // has three records and B's stays at index 2.
                    snapshot.emplace_back();
                    continue;
                }
                snapshot.push_back(
                    {renderer->SortingLayerName(), renderer->SortingOrder(), renderer->GetColor()});
            }
            _spriteInitData = std::move(snapshot);
        }
    }
    if (Find(object, _iLineRendererUtility)) {
        _lineRenderInitData.reset();
        if (const auto lines = _iLineRendererUtility->GetLineRenderers()) {
            std::vector<LineRenderData> snapshot;
            for (const engine::LineRenderer* line : *lines) {
                if (line == nullptr) {
                    // Keeps the indexes in step with the line list, as for the sprites.
                    snapshot.emplace_back();
                    continue;
                }
                snapshot.push_back({line->SortingOrder(), {line->StartColor(), line->EndColor()}});
            }
            _lineRenderInitData = std::move(snapshot);
        }
    }
    Find(object, _iGameObjectUtility);
    Find(object, _iDecorationObjectUtility);
    if (Find(object, _iRigidbodyUtility)) {
        // From the body on the object itself, whatever the capability names.
        const engine::Rigidbody2D* body = object.GetComponent<engine::Rigidbody2D>();
        // Without a body the earlier snapshot is cleared, and ResetRigidBodyToDefault then does
        // nothing.
        _rigidBodyInitData = body == nullptr ? std::nullopt : std::optional(RigidBodyData::Of(*body));
    }
    Find(object, _iColliderUtility);
    Find(object, _iAnimationUtility);
}

void PoolManagerDataContainer::ChangeActiveStatus(bool newStatus) {
    // The object may be gone; the component step and the flag below are still carried out, so the
    // entry's own state follows the request.
    if (engine::GameObject* object = _gameObject.Get()) object->SetActive(newStatus);
    ChangeComponentActiveStatusAll(newStatus);
    _isActiveOnScene = newStatus;
    // This applies on activation only. Switching off leaves the body type and colliders to the
    // deactivated object.
    if (newStatus && _dictionarySuportedInterfaces[typeid(::IFieldObject)]) {
        if (::IFieldObject* fieldObject = _iFieldObject.Get()) {
            fieldObject->ChangeRigidBodyDynamicState(true);
            fieldObject->ChangeColliderActiveState(true);
        }
    }
}

void PoolManagerDataContainer::ChangeComponentActiveStatusAll(bool newActiveState) {
    // The flag says that a scan once found the capability, while the reference says whether it can
    // be used now. Both must hold before its components are touched.
    if (_dictionarySuportedInterfaces[typeid(::IAnimationUtility)]) {
        if (const ::IAnimationUtility* animations = _iAnimationUtility.Get()) {
            SetEnabledAll(animations->AnimationComponentArray(), newActiveState);
            SetEnabledAll(animations->AnimatorComponentArray(), newActiveState);
        }
    }
    if (_dictionarySuportedInterfaces[typeid(::ISpriteRenderUtility)]) {
        if (const ::ISpriteRenderUtility* sprites = _iSpriteRenderUtility.Get()) {
            // The list itself is optional, so a capability without one is passed over.
            if (const auto renderers = sprites->GetAllSpriteRenderers())
                SetEnabledAll(*renderers, newActiveState);
        }
    }
}

void PoolManagerDataContainer::PrepareAndSetUp() {
    if (engine::GameObject* object = _gameObject.Get()) FillComponentData(*object);
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, true);
}

// Takes new snapshots without changing the ready status. If a sprite had sorting order 5 at the
// first scan and has 9 now, a later reset gives it 9.
void PoolManagerDataContainer::RefreshInitData() {
    if (engine::GameObject* object = _gameObject.Get()) FillComponentData(*object);
}

// The flags choose which resets run, and each reset then checks its own snapshot and reference.
// The buffered body record plays no part here.
void PoolManagerDataContainer::ResetToDefaultAll() {
    if (_dictionarySuportedInterfaces[typeid(::ISpriteRenderUtility)]) ResetSpriteDataToDefault();
    if (_dictionarySuportedInterfaces[typeid(::ILineRendererUtility)]) ResetLineRenderToDefault();
    if (_dictionarySuportedInterfaces[typeid(::IRigidbodyUtility)]) ResetRigidBodyToDefault();
}

void PoolManagerDataContainer::ResetToDefaultNullVerificationAll() {
    // Decides by the field object reference instead of the map, and restores sprites alone; lines
    // and body keep their current values.
    if (_iFieldObject.Get() != nullptr) ResetSpriteDataToDefault();
}

void PoolManagerDataContainer::ResetSpriteDataToDefault() {
    if (!_spriteInitData || _iSpriteRenderUtility.Get() == nullptr) return;
    const auto renderers = _iSpriteRenderUtility->GetAllSpriteRenderers();
    if (!renderers) return;
    // Stops at the shorter of the two lists, as the capability may give a different number of
    // renderers than at the scan. With three records and two renderers, the first two are restored
    // and the third record is unused.
    for (size_t i = 0; i < _spriteInitData->size() && i < renderers->size(); ++i) {
        engine::SpriteRenderer* renderer = (*renderers)[i];
        if (renderer == nullptr) continue;
        const SpriteRenderData& data = (*_spriteInitData)[i];
        // Layer, order and colour are the recorded settings. Enabling is not among them;
        // ChangeComponentActiveStatusAll sets that.
        renderer->SetSortingLayerName(data._sortingLayerName);
        renderer->SetSortingOrder(data._sortingOrder);
        renderer->SetColor(data._color);
    }
}

void PoolManagerDataContainer::ResetLineRenderToDefault() {
    if (!_lineRenderInitData || _iLineRendererUtility.Get() == nullptr) return;
    const auto lines = _iLineRendererUtility->GetLineRenderers();
    if (!lines) return;
    // Bounded by both sizes for the same reason as the sprites, so index i is valid in the
    // snapshot and in the current list.
    for (size_t i = 0; i < _lineRenderInitData->size() && i < lines->size(); ++i) {
        engine::LineRenderer* line = (*lines)[i];
        if (line == nullptr) continue;
        const LineRenderData& data = (*_lineRenderInitData)[i];
        line->SetSortingOrder(data._sortingOrder);
        line->SetStartColor(data._colorGradient.start);
        line->SetEndColor(data._colorGradient.end);
    }
}

// Asks the capability for its body on each call and keeps no pointer, so a replaced capability
// takes effect at once. Null when the capability is missing, or when it names no body.
engine::Rigidbody2D* PoolManagerDataContainer::Body() const {
    const ::IRigidbodyUtility* utility = _iRigidbodyUtility.Get();
    return utility == nullptr ? nullptr : utility->Rigidbody2D();
}

void PoolManagerDataContainer::ResetRigidBodyToDefault() {
    engine::Rigidbody2D* body = Body();
    if (_rigidBodyInitData && body != nullptr) _rigidBodyInitData->ApplyTo(*body);
}

void PoolManagerDataContainer::SaveToBufferCurrentRigidBodyData() {
    const engine::Rigidbody2D* body = Body();
    // Saving without a body empties the buffer, so a later apply cannot bring back values from an
    // older save.
    _rigidBodyBufferData = body == nullptr ? std::nullopt : std::optional(RigidBodyData::Of(*body));
}

void PoolManagerDataContainer::ApplyBufferDataToRigidBody() {
    engine::Rigidbody2D* body = Body();
    // The buffer is kept after use, so one save can be applied repeatedly until the next save
    // replaces it.
    if (_rigidBodyBufferData && body != nullptr) _rigidBodyBufferData->ApplyTo(*body);
}
