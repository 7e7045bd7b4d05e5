/*
 * Carries a field object from waking to removal. Awake derives the kind and goal id that the ways
 * out rely on, and OnEnable resets the state of one use. EfxPlay (unless a callback takes over),
 * Substitute and RemoveSelf end in the spawner's RemoveFromScene. RemoveSelf first goes through
 * GoalReceiverAnswer and, when an icon type is set, LaunchGoalIconObject, whose callback completes
 * the delivery on arrival. Scene parts are held as handles and resolved at each use.
 */
#include "field/FieldObjectAbstract.h"

#include <stdexcept>

#include "app/audio/AudioManagerBall.h"
#include "app/clock/TimeTools.h"
#include "app/settings/AccessorGameSessionSettings.h"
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
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/GameStep.h"
#include "play/PlayableObjectSpawner.h"
#include "ui/IGoalIconFlyingObject.h"
#include "ui/IGoalIconReceiver.h"
#include "ui/goals/GoalIconReceiversHolder.h"

void FieldObjectAbstract::Awake() {
    _objectId = GetIdEnumByGameObjectName();
    // Looked up by the kind just stored, so the order matters. Null means the kind has no goal id;
    // of several ids only the first is kept.
    const auto* goalIds = ObjectsStorage::RequireCatalogue()->GetStringGoalIdArrayWithVerification(_objectId);
    _goalStringId = goalIds == nullptr ? std::nullopt : std::optional(goalIds->front());
}

void FieldObjectAbstract::OnEnable() {
    // Enabling starts a new use of the object, so a claim left from an earlier one must not
    // survive.
    _isInUse = false;
    UpdateStep();
    // Reverses the visual half of EfxPlay, which leaves the effect's object on and the sprites
    // off.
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
    // None and an empty list are different answers: the field starts as an empty list, while
    // SetColliders2D without a value and FillColliderData finding nothing reset it to none.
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
    // A kinematic body ignores forces but still moves by its velocity, so both velocities are
    // zeroed; otherwise the object would drift on at its last speed.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
}

// Stricter than the bool overload, which ignores a missing body: here it is an error. The
// velocities are cleared for Kinematic alone; for other types this method leaves them as they are.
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
    // Checked before anything is hidden or switched off, so a throw leaves the object as it was.
    if (efx == nullptr) throw std::logic_error("EfxPlay: \"" + GetGameObject().Name() + "\" has no effect");
    const engine::FloatRange lifetime = efx->Settings().startLifetime;
    float delay = engine::Random::Range(lifetime.min, lifetime.max);
    if (engine::GameObject* sprites = _spritesParent.Get()) sprites->SetActive(false);
    // OnEnable switched the effect's object off, so it has to be active again before Play.
    efx->GetGameObject().SetActive(true);
    efx->Play();
    TurnOffPhysicsThings();
    // The object leaves before the drawn lifetime is over: with a range of 1 to 2 seconds and a
    // draw of 1.6, the delay is 1.2 seconds.
    delay *= 0.75f;
    // A callback takes over the duty of removing the object; nothing further happens here after it
    // returns.
    if (callback) {
        callback(delay);
        return;
    }
    // The kind is passed twice, first as the kind that leaves and then as the kind requested in
    // its place.
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), _objectId, _objectId, delay);
}

void FieldObjectAbstract::Substitute(float delay) {
    PlayableObjectSpawner& spawner = PlayableObjectSpawner::Require();
    // The next state is placed at once, whatever the delay; only the removal below waits. With
    // Non, the object is just removed.
    if (_nextState != PrefabName::Non) {
        engine::GameObject& next = spawner.SpawnOnScene(_nextState);
        next.GetTransform().SetPosition(GetTransform().Position());
    }
    spawner.RemoveFromScene(GetGameObject(), _objectId, _objectId, delay);
}

engine::Routine FieldObjectAbstract::ExplodeAndSubstitute(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The wait has been spent above, so 0 is passed; handing the delay on would count it twice.
    Substitute(0.0f);
}

engine::Routine FieldObjectAbstract::AwaitMethod(float delay, std::function<void()> method) {
    co_await engine::WaitForSeconds(delay);
    // Calling an empty std::function throws, so a missing method just ends the routine.
    if (method) method();
}

void FieldObjectAbstract::RemoveSelf(const Sprites& goalIconSprite, float delay, PrefabName requestToSpawn,
                                     const engine::Spline* rout, PrefabName removedAs) {
    // The player data counts the goal before any goal cell hears of it: a cell told at once (no flying
    // icon) may complete the last goal, and the win is decided on the player data's counts.
    const bool goalKind = ObjectsStorage::RequireCatalogue()->GetIfIsGoalIdArray(_objectId);
    if (goalKind) EventsHolderPlayableObject::GoalObjectReceived(&GetGameObject(), _objectId);
    PrefabName request = requestToSpawn;
    std::vector<IGoalIconReceiver*> receivers;
    // The goalKind test has to stay last: && stops at the first false, so testing it earlier would
    // keep goal kinds from answering their receivers. A goal kind therefore answers them and still
    // keeps its own request.
    if (_goalStringId && GoalIconReceiversHolder::Require().GetGoalIconReceivers(*_goalStringId, receivers) &&
        GoalReceiverAnswer(receivers, goalIconSprite, delay, requestToSpawn, rout) && !goalKind)
        request = PrefabName::Non;
    // Comes after the receivers are answered, because that step still reads this object's
    // renderers and position.
    PlayableObjectSpawner::Require().RemoveFromScene(
        GetGameObject(), removedAs == PrefabName::Non ? _objectId : removedAs, request, delay);
    // An object with a sound player of its own plays that in place of its kind's cue.
    if (auto* sound = GetGameObject().GetComponent<AudioManagerBall>())
        sound->Play();
    else
        PlaySoundOfDestruction();
}

bool FieldObjectAbstract::GoalReceiverAnswer(const std::vector<IGoalIconReceiver*>& receivers,
                                             const Sprites& sprites, float delay, PrefabName requestToSpawn,
                                             const engine::Spline* rout) {
    bool ignoreSpawnRequest = false;
    PrefabName request = requestToSpawn;
    for (IGoalIconReceiver* receiver : receivers) {
        if (receiver != nullptr && receiver->ICanReceiveIcon()) {
            ignoreSpawnRequest = true;
            if (_goalIconType != PrefabName::Non) {
                if (const auto renderers = GetAllSpriteRenderers(); renderers && !renderers->empty())
                    ISpriteRenderUtilityExtention::SpriteRendererVisualState(*this, false);
                engine::GameObject& icon = PlayableObjectSpawner::Require().SpawnOnScene(_goalIconType);
                icon.GetTransform().SetPosition(GetTransform().Position());
                PoolManagerDataContainer& record =
                    ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObject(
                        typeid(IGoalIconFlyingObject), icon);
                LaunchGoalIconObject(record, *receiver, sprites, delay, request, rout);
            } else {
                // Without an icon type the object itself is handed over, at once. The goal id must
                // be set here; RemoveSelf tests it before calling.
                receiver->GoalIconReceived(&GetGameObject(), *_goalStringId, delay);
            }
        }
        // Cleared after the first entry, so three accepting receivers lead to at most one
        // replacement request instead of three.
        request = PrefabName::Non;
    }
    return ignoreSpawnRequest;
}

void FieldObjectAbstract::LaunchGoalIconObject(PoolManagerDataContainer& icon, IGoalIconReceiver& receiver,
                                               const Sprites& sprites, float delay, PrefabName requestToSpawn,
                                               const engine::Spline* rout) {
    IGoalIconFlyingObject* flying = icon.IGoalIconFlyingObject();
    if (flying == nullptr)
        throw std::logic_error("RemoveSelf: the icon \"" + icon.GameObject()->Name() + "\" cannot fly");
    // The arrival may come after this object has left the field; it holds handles only. The receiver is
    // borrowed until the next level-built, as the registry hands it out.
    const engine::Ref<engine::GameObject> iconObject(icon.GameObject());
    // Copied to locals because naming the members inside the callback would capture `this`.
    const PrefabName iconKind = _goalIconType;
    const std::string goalId = *_goalStringId;
    IGoalIconReceiver* target = &receiver;
    flying->Construct(_objectId, _goalIconType, sprites, receiver.IGetTargetObject(), &receiver,
                      AccessorGameSessionSettings::GoalIconFlyTime(), rout,
                      [iconObject, iconKind, goalId, target, delay, requestToSpawn] {
                          // May be null if the icon was destroyed in flight; the receiver is still
                          // told, so the goal is counted without it.
                          engine::GameObject* live = iconObject.Get();
                          // A counter gone meanwhile (the level closed) takes nothing.
                          if (GoalIconReceiversHolder::Require().IsRegistered(target))
                              target->GoalIconReceived(live, goalId, delay);
                          // The icon leaves only after the receiver has been given it, and then
                          // without delay: the caller's delay went to the receiver.
                          if (live != nullptr)
                              PlayableObjectSpawner::Require().RemoveFromScene(*live, iconKind,
                                                                               requestToSpawn, 0.0f);
                      });
}

int FieldObjectAbstract::CurrentAmountObjectsOnScene(PrefabName kind) const {
    return ObjectsStorage::RequireRegistry().ObjectAmountOnScene(kind, true);
}

int FieldObjectAbstract::MaximumAmountObjectsOnScene(const std::string& kindName) const {
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    const std::vector<std::string>& ids = level.ObjectIdUsedInLevel();
    const std::vector<int>& amounts = level.ObjectAllowedAmountOnScene();
    int amount = 0;
    // The two lists are paired by index, up to the shorter one. The loop does not stop at a match,
    // so the last entry wins: ids A, B, A with amounts 3, 5, 2 give 2 for A.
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
    // Replaces the list instead of adding to it, so filling again creates no duplicates.
    _spriteRenderers = MakeRefs(GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
}

void FieldObjectAbstract::FillColliderData() {
    // Children switched off in the template stay out; the template itself is inactive in its store.
    std::vector<engine::Collider2D*> colliders;
    const engine::GameObject& self = GetGameObject();
    self.VisitHierarchy(
        [&](const engine::GameObject& object) {
            // ActiveSelf reads the child's own switch; a test that included the parents would
            // reject every child of an inactive template.
            if (&object != &self && !object.ActiveSelf()) return false;
            for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
                colliders.push_back(collider);
            return true;
        },
        true);
    // Finding nothing is stored as none, so Colliders2D answers nullopt instead of an empty list.
    if (colliders.empty()) {
        _colliders2D.reset();
    } else {
        _colliders2D = MakeRefs(colliders);
    }
}

void FieldObjectAbstract::FillRigidBodyData() {
    // Assigned even when nothing is found, so a repeated fill cannot keep an earlier body. The
    // object's own body wins over one in a child.
    _rigidBody = GetGameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigidBody.Get() == nullptr)
        _rigidBody = GetGameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
}
