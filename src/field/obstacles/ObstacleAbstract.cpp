/*
 * Turns hits and nearby ball removals into one break path: PlayableRemoved filters a removal by
 * step, record, kind and distance, then calls ObjectHit, which plays the effect and hands its
 * delay to the subclass's Substitute. Subclasses can answer through SpawnNextState,
 * ReplaceByNextState or RemoveWithRequest, which work through the shared spawner and registry.
 * Listening lasts from OnEnable to OnDisable and is tracked by _listening.
 */
#include "field/obstacles/ObstacleAbstract.h"

#include <stdexcept>

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "field/INormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/GameStep.h"
#include "play/PlayableObjectSpawner.h"

void ObstacleAbstract::OnEnable() {
    FieldObjectAbstract::OnEnable();
    // Spawning and last-state checks read the base's _nextState, so it is refreshed before the
    // subscription below can bring a hit.
    CopyNextState();
    // The flag keeps a repeated enabling from subscribing twice, which would deliver each removal
    // twice.
    if (HearsNeighbours() && !_listening) {
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(this, &ObstacleAbstract::PlayableRemoved);
        _listening = true;
    }
}

void ObstacleAbstract::OnDisable() {
    if (!_listening) return;
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Unsubscribe(this, &ObstacleAbstract::PlayableRemoved);
    _listening = false;
}

void ObstacleAbstract::ObjectHit(float /*delay*/) {
    if (!IsActiveOnScene()) return;
    // Claimed before the effect starts, since the substitution comes only when the effect calls
    // back with its delay.
    SetIsInUse(true);
    EfxPlay([this](float delay) { Substitute(delay); });
}

bool ObstacleAbstract::BreaksOn(const PoolManagerDataContainer& removed, PrefabName /*kind*/) const {
    return removed.CheckIfContains(typeid(INormalColoredBallObject));
}

bool ObstacleAbstract::IsWithinReach(engine::Vector2 point) const {
    const auto* circle = GetGameObject().GetComponent<engine::CircleCollider2D>();
    if (circle == nullptr) return false;
    const engine::Vector3 own = GetTransform().Position();
    // Centre to centre in the plane, edge included: radii 0.5 and 0.25 with an offset of 0.25
    // reach 1.0, so a ball at exactly 1.0 counts.
    const float reach = circle->Radius() + AccessorGameSessionSettings::InteractionDistanceOffset() +
                        AccessorGameSessionSettings::BallRadius();
    return engine::Vector2::Distance({own.x, own.y}, point) <= reach;
}

void ObstacleAbstract::PlayableRemoved(engine::GameObject* removed, PrefabName kind) {
    // A layer spawned in this step ignores its removals, so one burst of balls cannot break the
    // layer it has just uncovered.
    if (removed == nullptr || Step() == GameStep::Step()) return;
    const PoolManagerDataContainer* record =
        ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerContainer(*removed);
    if (record == nullptr || !BreaksOn(*record, kind)) return;
    const engine::Vector3 at = removed->GetTransform().Position();
    if (IsWithinReach({at.x, at.y})) ObjectHit(1.0f);
}

engine::GameObject& ObstacleAbstract::SpawnNextState(PrefabName kind, bool withBodyType) {
    engine::GameObject& next = PlayableObjectSpawner::Require().SpawnOnScene(kind, &GetGameObject());
    next.GetTransform().SetPosition(GetTransform().Position());
    if (withBodyType) {
        PoolManagerDataContainer& record =
            ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObject(
                typeid(IFieldObject), next);
        record.IFieldObject()->ChangeRigidBodyDynamicState(_rigidBodyType);
    }
    return next;
}

void ObstacleAbstract::ReplaceByNextState(float delay) {
    // Spawned first, while this object still supplies the position and registry parent.
    SpawnNextState(_nextState, false);
    RemoveWithRequest(PrefabName::Non, delay);
}

void ObstacleAbstract::RemoveWithRequest(PrefabName requestToSpawn, float delay) {
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), GetObjectId(), requestToSpawn, delay);
}

FieldObjectAbstract::Sprites ObstacleAbstract::FirstGoalIcon() const {
    if (_goalIcons.empty()) throw std::logic_error("\"" + GetGameObject().Name() + "\" has no goal icon");
    return {_goalIcons.front()};
}

PrefabName ObstacleAbstract::FirstStateOf(const std::vector<PrefabName>& states) const {
    if (states.empty()) throw std::logic_error("\"" + GetGameObject().Name() + "\" lists no states");
    return states.front();
}
