#include "field/FieldObjectAbstract.h"

#include <stdexcept>

#include "app/clock/TimeTools.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/tools/ToolStrings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"
#include "level/ISpriteRenderUtilityExtention.h"
#include "level/InterfaceRef.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "play/GameStep.h"
#include "play/PlayableObjectSpawner.h"
#include "ui/IGoalIconReceiver.h"
#include "ui/goals/GoalIconReceiversHolder.h"

void FieldObjectAbstract::Awake() {
    _objectId = GetIdEnumByGameObjectName();
    const auto* goalIds = ObjectsStorage::RequireCatalogue()->GetStringGoalIdArrayWithVerification(_objectId);
    _goalStringId = goalIds == nullptr ? std::nullopt : std::optional(goalIds->front());
}

void FieldObjectAbstract::OnEnable() {
    _isInUse = false;
    UpdateStep();
    if (engine::ParticleSystem* efx = _efxPrefab.Get()) efx->GetGameObject().SetActive(false);
    if (engine::GameObject* sprites = _spritesParent.Get()) sprites->SetActive(true);
    _spawnTimeSeconds = TimeTools::CurrentSecondsD();
}

void FieldObjectAbstract::UpdateStep() {
    _step = GameStep::Step();
}

PrefabName FieldObjectAbstract::GetIdEnumByGameObjectName() const {
    const std::string name = ToolStrings::CutString(GetGameObject().Name(), ToolStrings::_wClone);
    return ObjectsStorage::RequireCatalogue()->GetPrefabEnumIdByString(name);
}

std::optional<std::vector<engine::SpriteRenderer*>> FieldObjectAbstract::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

std::optional<std::vector<engine::Collider2D*>> FieldObjectAbstract::Colliders2D() const {
    if (!_colliders2D) return std::nullopt;
    return ResolveRefs(*_colliders2D);
}

void FieldObjectAbstract::SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) {
    if (!colliders) {
        _colliders2D.reset();
        return;
    }
    _colliders2D = MakeRefs(*colliders);
}

void FieldObjectAbstract::ChangeColliderActiveState(bool state) {
    if (!_colliders2D) return;
    for (const engine::Ref<engine::Collider2D>& collider : *_colliders2D) {
        if (engine::Collider2D* live = collider.Get()) live->SetEnabled(state);
    }
}

void FieldObjectAbstract::ChangeRigidBodyDynamicState(bool state) {
    engine::Rigidbody2D* body = _rigidBody.Get();
    if (body == nullptr) return;
    if (state) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        return;
    }
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
}

void FieldObjectAbstract::ChangeRigidBodyDynamicState(engine::RigidbodyType2D type) {
    engine::Rigidbody2D* body = _rigidBody.Get();
    if (body == nullptr)
        throw std::logic_error("ChangeRigidBodyDynamicState: \"" + GetGameObject().Name() + "\" has no body");
    body->SetBodyType(type);
    if (type == engine::RigidbodyType2D::Kinematic) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

void FieldObjectAbstract::TurnOffPhysicsThings() {
    ChangeColliderActiveState(false);
    ChangeRigidBodyDynamicState(false);
}

void FieldObjectAbstract::EfxPlay(Method callback, float /*efxDuration*/) {
    engine::ParticleSystem* efx = _efxPrefab.Get();
    if (efx == nullptr) throw std::logic_error("EfxPlay: \"" + GetGameObject().Name() + "\" has no effect");
    const engine::FloatRange lifetime = efx->Settings().startLifetime;
    float delay = engine::Random::Range(lifetime.min, lifetime.max);
    if (engine::GameObject* sprites = _spritesParent.Get()) sprites->SetActive(false);
    efx->GetGameObject().SetActive(true);
    efx->Play();
    TurnOffPhysicsThings();
    delay *= 0.75f;
    if (callback) {
        callback(delay);
        return;
    }
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), _objectId, _objectId, delay);
}

void FieldObjectAbstract::Substitute(float delay) {
    PlayableObjectSpawner& spawner = PlayableObjectSpawner::Require();
    if (_nextState != PrefabName::Non) {
        engine::GameObject& next = spawner.SpawnOnScene(_nextState);
        next.GetTransform().SetPosition(GetTransform().Position());
    }
    spawner.RemoveFromScene(GetGameObject(), _objectId, _objectId, delay);
}

engine::Routine FieldObjectAbstract::ExplodeAndSubstitute(float delay) {
    co_await engine::WaitForSeconds(delay);
    Substitute(0.0f);
}

engine::Routine FieldObjectAbstract::AwaitMethod(float delay, std::function<void()> method) {
    co_await engine::WaitForSeconds(delay);
    if (method) method();
}

void FieldObjectAbstract::RemoveSelf(const Sprites& goalIconSprite, float delay, PrefabName requestToSpawn) {
    PrefabName request = requestToSpawn;
    std::vector<IGoalIconReceiver*> receivers;
    if (_goalStringId && GoalIconReceiversHolder::Require().GetGoalIconReceivers(*_goalStringId, receivers) &&
        GoalReceiverAnswer(receivers, goalIconSprite, delay, requestToSpawn))
        request = PrefabName::Non;
    if (ObjectsStorage::RequireCatalogue()->GetIfIsGoalIdArray(_objectId)) {
        EventsHolderPlayableObject::GoalObjectReceived(&GetGameObject(), _objectId);
        request = requestToSpawn;
    }
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), _objectId, request, delay);
    PlaySoundOfDestruction();
}

bool FieldObjectAbstract::GoalReceiverAnswer(const std::vector<IGoalIconReceiver*>& receivers,
                                             const Sprites& /*sprites*/, float delay,
                                             PrefabName /*requestToSpawn*/) {
    bool ignoreSpawnRequest = false;
    for (IGoalIconReceiver* receiver : receivers) {
        if (receiver == nullptr || !receiver->ICanReceiveIcon()) continue;
        ignoreSpawnRequest = true;
        // No flying icon kind is wired yet: the counter is told at once, so the goal is never lost.
        if (_goalIconType != PrefabName::Non)
            engine::Debug::LogWarning("RemoveSelf: no flying icon for " + GetGameObject().Name() +
                                      "; its counter is told at once");
        receiver->GoalIconReceived(&GetGameObject(), *_goalStringId, delay);
    }
    return ignoreSpawnRequest;
}

int FieldObjectAbstract::CurrentAmountObjectsOnScene(PrefabName kind) const {
    return ObjectsStorage::RequireRegistry().ObjectAmountOnScene(kind, true);
}

int FieldObjectAbstract::MaximumAmountObjectsOnScene(const std::string& kindName) const {
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    const std::vector<std::string>& ids = level.ObjectIdUsedInLevel();
    const std::vector<int>& amounts = level.ObjectAllowedAmountOnScene();
    int amount = 0;
    for (size_t i = 0; i < amounts.size() && i < ids.size(); ++i) {
        if (ids[i] == kindName) amount = amounts[i];
    }
    return amount;
}

bool FieldObjectAbstract::IsActiveOnScene() const {
    return ObjectsStorage::RequireRegistry().CheckIfActiveOnScene(GetGameObject());
}

void FieldObjectAbstract::SetIsActiveOnScene(bool active) {
    ObjectsStorage::RequireRegistry().ChengeObjectSceneActiveStatus(GetGameObject(), active);
}

void FieldObjectAbstract::FillSpriteRendererArray() {
    _spriteRenderers = MakeRefs(GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
}

void FieldObjectAbstract::FillColliderData() {
    // Children switched off in the template stay out; the template itself is inactive in its store.
    std::vector<engine::Collider2D*> colliders;
    const engine::GameObject& self = GetGameObject();
    self.VisitHierarchy(
        [&](const engine::GameObject& object) {
            if (&object != &self && !object.ActiveSelf()) return false;
            for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
                colliders.push_back(collider);
            return true;
        },
        true);
    if (colliders.empty()) {
        _colliders2D.reset();
    } else {
        _colliders2D = MakeRefs(colliders);
    }
}

void FieldObjectAbstract::FillRigidBodyData() {
    _rigidBody = GetGameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigidBody.Get() == nullptr)
        _rigidBody = GetGameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
}
