#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/IFieldObject.h"
#include "level/IRigidbodyUtility.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Spline;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class IGoalIconReceiver;
class PoolManagerDataContainer;

// The base of every object that plays on the field: its kind (from its object's name), its claim flag, the
// game step and clock time at which it was enabled, its colliders, body and sprite renderers (editor-set;
// content fills them with the Fill operations), and the common ways of leaving the field: effect-and-remove,
// substitute by a next state, and remove-self with goal counting. Every playable object leaves the field
// through the spawner's RemoveFromScene. The reactions are empty defaults for the subclasses.
class FieldObjectAbstract : public engine::Component, public IFieldObject, public IRigidbodyUtility {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
    // Called with the delay after which the object should leave.
    using Method = std::function<void(float)>;

    // Kinds without a class of their own yet carry the base itself.
    FieldObjectAbstract() = default;
    FieldObjectAbstract(const FieldObjectAbstract&) = default;

    // The creation handler: the kind from the object's name without "(Clone)", through the catalogue of
    // ObjectsStorage (an unknown name is the catalogue's error), and the kind's first goal id.
    void Awake() override;
    // The enable handler: unclaimed, stamped with the game step and the clock, sprites shown, effect hidden.
    void OnEnable() override;

    int Step() const override { return _step; }
    // Stamps the object with the current game step.
    void UpdateStep();
    bool IsInUse() const override { return _isInUse; }
    void SetIsInUse(bool inUse) override { _isInUse = inUse; }
    bool GetIsInUse() const { return _isInUse; }
    PrefabName GetObjectId() const override { return _objectId; }
    const std::optional<std::string>& GoalStringId() const override { return _goalStringId; }
    double GetSpawnTime() const override { return _spawnTimeSeconds; }

    // Defaults: nothing happens, no move is spent, the kind is never spawned as a replacement.
    void ObjectHit(float /*delay*/) override {}
    bool ReactsToHit() const override { return false; }
    bool ObjectHitByUser(float /*delay*/) override { return false; }
    virtual void ObjectHitByUser() {}
    bool CheckPermissionToSpawn() override { return false; }
    void EvilUpdate() override {}
    virtual void PlaySoundOfDestruction() {}

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;
    std::optional<std::vector<engine::Collider2D*>> Colliders2D() const override;
    void SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) override;
    std::optional<std::vector<engine::Collider2D*>> GetAllColliders() const override { return Colliders2D(); }
    engine::Rigidbody2D* Rigidbody2D() const override { return _rigidBody.Get(); }
    engine::Rigidbody2D* GetRigidBody() const override { return _rigidBody.Get(); }

    void ChangeColliderActiveState(bool state) override;
    void ChangeRigidBodyDynamicState(bool state) override;
    void ChangeRigidBodyDynamicState(engine::RigidbodyType2D type) override;
    // Colliders off, then the body kinematic and at rest: the object neither blocks nor is hit.
    void TurnOffPhysicsThings();

    // Plays the destruction effect, hides the sprites and switches the physics off; then, after 0.75 × a
    // lifetime drawn from the effect's start-lifetime range, either the callback gets that delay or the
    // object is removed with a replacement of its own kind. `efxDuration` is not used.
    void EfxPlay(Method callback, float efxDuration = 0.0f);
    // EfxPlay without a callback; public for animation events.
    void DestroyThisObject() { EfxPlay(nullptr); }
    // Places the next state (when there is one) at the object's position and removes the object, asking for
    // a replacement of its own kind.
    virtual void Substitute(float delay);
    // Waits `delay` seconds, then substitutes at once.
    engine::Routine ExplodeAndSubstitute(float delay);
    // Waits `delay` seconds, then calls the method.
    engine::Routine AwaitMethod(float delay, std::function<void()> method);

    // Leaves the field as a collected object: the goal counters of its goal id that still take icons are
    // sent an icon (or told at once), a goal kind of the level raises goal-received, the spawner removes the
    // object after `delay` (asking for `requestToSpawn` unless a counter took the object of a kind that is
    // no goal), and the destruction sound plays. `rout`, when given, is the icons' route (copied).
    // `removedAs`, when not Non, is the kind the removal is reported under instead of the own one.
    void RemoveSelf(const Sprites& goalIconSprite, float delay, PrefabName requestToSpawn,
                    const engine::Spline* rout = nullptr, PrefabName removedAs = PrefabName::Non);
    // Answers the accepting receivers, in order: with an icon of `_goalIconType` flying to each, or, without
    // one, by telling them at once. Only the first receiver can carry the replacement request. True when
    // any receiver accepted.
    bool GoalReceiverAnswer(const std::vector<IGoalIconReceiver*>& receivers, const Sprites& sprites,
                            float delay, PrefabName requestToSpawn, const engine::Spline* rout = nullptr);
    // Sends the placed icon to the receiver; on arrival the receiver is told and the icon leaves the field,
    // asking for `requestToSpawn`.
    void LaunchGoalIconObject(PoolManagerDataContainer& icon, IGoalIconReceiver& receiver,
                              const Sprites& sprites, float delay, PrefabName requestToSpawn,
                              const engine::Spline* rout);

    // Objects of the kind on the field, relatives included.
    int CurrentAmountObjectsOnScene(PrefabName kind) const;
    // The current level's allowed amount for the kind name; 0 when the level does not list it.
    int MaximumAmountObjectsOnScene(const std::string& kindName) const;
    // The registry's on-field flag of this object.
    bool IsActiveOnScene() const;
    void SetIsActiveOnScene(bool active);

    // Editor-side: the sprite renderers of the object and its children (inactive ones too), the colliders
    // of the object and its active children (none when there are none), and the body of the object or else
    // of its first child that has one.
    void FillSpriteRendererArray();
    void FillColliderData();
    void FillRigidBodyData();

    // Editor-set.
    PrefabName _nextState = PrefabName::Non;
    PrefabName _goalIconType = PrefabName::Non;
    Sprites _goalIcons;
    engine::Ref<engine::ParticleSystem> _efxPrefab;
    engine::Ref<engine::GameObject> _spritesParent;
    engine::RigidbodyType2D _rigidBodyType = engine::RigidbodyType2D::Dynamic;
    engine::Ref<engine::Rigidbody2D> _rigidBody;
    std::optional<std::vector<engine::Ref<engine::Collider2D>>> _colliders2D{std::in_place};
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;

protected:
    virtual PrefabName GetIdEnumByGameObjectName() const;
    void SetObjectId(PrefabName kind) { _objectId = kind; }

private:
    PrefabName _objectId = PrefabName::Non;
    bool _isInUse = false;
    int _step = 0;
    double _spawnTimeSeconds = 0.0;
    std::optional<std::string> _goalStringId;
};
