/*
 * Turns a press into an action on the field, chosen by the touch state. Update filters the press
 * by moves and goals, screen elements and camera, then hands a world point to Dispatch, which
 * stores it in _touchPoint. The handlers query the colliders at that stored point, so it has to be
 * set before they run. Colliders lead to objects in two ways: through the registry for a normal
 * hit, and by a climb up the parents for power-ups. Level start and end events clear tutorial and
 * touch state between levels.
 */
#include "play/GameControlls.h"

#include "app/player/AccessorPlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderTutorial.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "field/FieldObjectAbstract.h"
#include "field/pets/PetLifebuoy.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/FieldTapPassThrough.h"
#include "play/GameStep.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/TutorialManager.h"

namespace {

using TouchState = TouchSystemPlayableObject::TouchState;

// The camera that turns pointer positions into world points, shared by every dispatcher.
engine::Ref<engine::Camera> sharedCamera;

// Presses count while at least one move is left and the goals are still open. Update and Dispatch
// both ask, since Dispatch is public and can be called without Update.
bool PlayGoesOn() {
    return AccessorPlayerData::MovesRemain() >= 1 && !AccessorPlayerData::GoalCollected();
}

}  // namespace

void GameControlls::Awake() {
    // The first dispatcher to wake fills the shared camera; a later one replaces it only if the
    // reference has become null.
    if (sharedCamera.Get() == nullptr) sharedCamera = engine::Camera::Main();
    EventsHolderCommon::OnPrepareLevelToLaunch.Subscribe(this, &GameControlls::PrepareLevel);
    EventsHolderCommon::OnLevelFinished.Subscribe(this, &GameControlls::LevelFinished);
}

void GameControlls::OnDestroy() {
    EventsHolderCommon::OnPrepareLevelToLaunch.Unsubscribe(this, &GameControlls::PrepareLevel);
    EventsHolderCommon::OnLevelFinished.Unsubscribe(this, &GameControlls::LevelFinished);
}

void GameControlls::PrepareLevel(int /*levelNum*/) {
    // Nothing of the last level's taps or tutorial carries over into the next.
    TouchSystemPlayableObject::Reset();
    TutorialManager::SetTutorialState(TutorialStateType::None);
}

void GameControlls::LevelFinished(bool /*userWon*/) {
    TutorialManager::SetTutorialState(TutorialStateType::None);
    // Only the tutorial's touch state is switched off; this handler leaves an armed power-up or
    // normal tapping as it is.
    if (TouchSystemPlayableObject::TouchStateCurrent() == TouchState::Tutorial)
        TouchSystemPlayableObject::ActivateStateTappingOff();
}

void GameControlls::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !PlayGoesOn()) return;
    // The topmost thing under the finger takes the press: a screen element that takes taps keeps it, unless
    // the field stands in front of it just now.
    if (!FieldTapPassThrough::PressReachesField(engine::EventSystem::Current().PointerOverGameObject()))
        return;
    engine::Camera* camera = sharedCamera.Get();
    // The main camera stands in for this press only and is not stored.
    if (camera == nullptr) camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::MousePosition());
    Dispatch({world.x, world.y});
}

void GameControlls::Dispatch(engine::Vector2 touchPoint) {
    if (!PlayGoesOn()) return;
    _touchPoint = touchPoint;
    switch (TouchSystemPlayableObject::TouchStateCurrent()) {
        case TouchState::TappingOn:
            // The step moves on before the hit, so the object already sees the new number. A press
            // on an empty spot uses up a number too.
            IncrementStep();
            UseActionOverFieldObject();
            break;
        case TouchState::TappingOff:
            break;
        case TouchState::Tutorial:
            Tutorial();
            break;
        case TouchState::Pistol:
            UseBoosterActionPistol();
            break;
        case TouchState::Rockets:
            UseBoosterActionRocket();
            break;
        case TouchState::Fan:
            UseBoosterActionFan();
            break;
    }
}

void GameControlls::IncrementStep() {
    GameStep::SetStep(GameStep::Step() + 1);
}

void GameControlls::UseActionOverFieldObject() {
    const std::vector<engine::Collider2D*> colliders =
        engine::Physics2D::OverlapPointAll(_touchPoint, objectsToInteractWith);
    if (colliders.empty()) return;
    for (engine::Collider2D* collider : colliders) {
        // One blocker at the point cancels the press wherever it stands in the list, hence a full
        // pass before an object is looked up.
        if (collider->GetGameObject().CompareTag("TouchBlocker")) return;
    }
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Only the last collider of the query is considered; if it belongs to no playable object, the
    // press ends without trying the others.
    const engine::Collider2D& last = *colliders.back();
    if (!registry.CheckIfColliderIsPlayableObject(last)) return;
    engine::GameObject& owner = registry.GetDriverGameObject(last);
    IFieldObject* fieldObject = ExtractIFieldObject(owner);
    if (fieldObject == nullptr || fieldObject->IsInUse() || !registry.CheckIfActiveOnScene(owner)) return;
    // The object decides whether the press counts: on false, no move is spent and no event goes
    // out.
    if (!fieldObject->ObjectHitByUser(0.0f)) return;
    EventsHolderPlayerData::ChangeMovesAmount(-1);
    // The event carries the change, not the new total: -1 for one spent move.
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged),
                              -1);
}

void GameControlls::Tutorial() {
    const std::vector<engine::Collider2D*> colliders =
        engine::Physics2D::OverlapPointAll(_touchPoint, objectsToInteractWith);
    for (engine::Collider2D* collider : colliders) {
        if (!collider->GetGameObject().CompareTag("Tutorial")) continue;
        // Makes its own query at the same point, so the blocker and last-collider rules of a
        // normal press hold here as well.
        UseActionOverFieldObject();
        // Read after the hit, so a state changed by the hit counts. In StepOne the touch state
        // stays as it is; otherwise normal tapping is on before the step is announced.
        if (TutorialManager::TutorialState() != TutorialStateType::StepOne)
            TouchSystemPlayableObject::ActivateStateTappingOn();
        EventsHolderTutorial::ClickTutorialStep();
    }
}

engine::GameObject* GameControlls::FirstOwner(const std::vector<engine::Collider2D*>& colliders) {
    for (engine::Collider2D* collider : colliders) {
        if (engine::GameObject* owner = GetParentWithIField(collider->GetGameObject())) return owner;
    }
    return nullptr;
}

// touchedAny tells an empty spot from one whose colliders lead to no field object. The rocket and
// the fan try the fallback layers only in the first case.
engine::GameObject* GameControlls::FirstPassOwner(bool& touchedAny) const {
    const std::vector<engine::Collider2D*> colliders =
        engine::Physics2D::OverlapPointAll(_touchPoint, objectsToInteractWith);
    touchedAny = !colliders.empty();
    return FirstOwner(colliders);
}

bool GameControlls::InUse(engine::GameObject& owner) {
    const IFieldObject* fieldObject = ExtractIFieldObject(owner);
    // An object without a field object counts as in use, so callers turn it down with the same
    // test.
    return fieldObject == nullptr || fieldObject->IsInUse();
}

bool GameControlls::DestroyedByExplosion(engine::GameObject& owner) {
    const IFieldObject* fieldObject = ExtractIFieldObject(owner);
    return fieldObject != nullptr &&
           ObjectsStorage::RequireCatalogue()->CheckIfCanBeDestroyedByExplosion(fieldObject->GetObjectId());
}

void GameControlls::UseBoosterActionPistol() {
    bool touchedAny = false;
    if (engine::GameObject* owner = FirstPassOwner(touchedAny)) {
        if (!InUse(*owner)) EventsHolderPanels::PassTargetToPowerUpElementPistol(owner);
        // An owner from the first pass ends the press even when it is in use, so a busy target
        // does not give way to one from the fallback layers.
        return;
    }
    engine::GameObject* candidate = nullptr;
    // Each mask is a single layer, such as 256 for 1u << 8. The search stops at the first layer
    // that yields an owner, and only that owner is then tested for explosion.
    for (const std::uint32_t mask : FallbackLayers) {
        engine::Collider2D* first = engine::Physics2D::OverlapPoint(_touchPoint, mask);
        if (first == nullptr) continue;
        candidate = GetParentWithIField(first->GetGameObject());
        if (candidate != nullptr) break;
    }
    if (candidate == nullptr || !DestroyedByExplosion(*candidate)) return;
    if (!InUse(*candidate)) EventsHolderPanels::PassTargetToPowerUpElementPistol(candidate);
}

void GameControlls::UseBoosterActionRocket() {
    bool touchedAny = false;
    if (engine::GameObject* owner = FirstPassOwner(touchedAny)) {
        if (!InUse(*owner)) EventsHolderPanels::PassTargetToPowerUpElementRockets(owner);
        return;
    }
    if (touchedAny) return;
    for (const std::uint32_t mask : FallbackLayers) {
        engine::Collider2D* first = engine::Physics2D::OverlapPoint(_touchPoint, mask);
        if (first == nullptr) continue;
        engine::GameObject* owner = GetParentWithIField(first->GetGameObject());
        // Unlike the pistol, the rocket moves on to the next layer when this owner cannot be
        // destroyed by an explosion.
        if (owner == nullptr || !DestroyedByExplosion(*owner)) continue;
        if (!InUse(*owner)) EventsHolderPanels::PassTargetToPowerUpElementRockets(owner);
        return;
    }
}

void GameControlls::UseBoosterActionFan() {
    bool touchedAny = false;
    // The fan needs no target: finding an owner only proves that the press hit the field, so the
    // owner is neither passed on nor checked for being in use.
    if (FirstPassOwner(touchedAny) != nullptr) {
        EventsHolderPanels::ActivateIconFan();
        return;
    }
    if (touchedAny) return;
    for (const std::uint32_t mask : FallbackLayers) {
        engine::Collider2D* first = engine::Physics2D::OverlapPoint(_touchPoint, mask);
        if (first != nullptr && GetParentWithIField(first->GetGameObject()) != nullptr) {
            EventsHolderPanels::ActivateIconFan();
            return;
        }
    }
}

IFieldObject* GameControlls::ExtractIFieldObject(engine::GameObject& object) {
    PoolManagerDataContainer* record =
        ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
            typeid(IFieldObject), &object);
    return record != nullptr ? record->IFieldObject() : nullptr;
}

engine::GameObject* GameControlls::GetParentWithIField(engine::GameObject& object) {
    // Only the pressed object itself is tested for the lifebuoy, not the ancestors visited below.
    if (object.GetComponent<PetLifebuoy>() != nullptr) return nullptr;
    // The climb starts at the object itself, so its own component wins over a parent's.
    for (engine::Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        engine::GameObject& candidate = node->GetGameObject();
        if (candidate.GetComponent<FieldObjectAbstract>() != nullptr) return &candidate;
    }
    return nullptr;
}
