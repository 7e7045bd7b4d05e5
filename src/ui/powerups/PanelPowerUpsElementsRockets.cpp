/*
 * Runs one rockets power-up from the picked target to the explosion and its score. LaunchRockets
 * stores the target and spends a pack, then three rockets are spawned, each counted in _counter
 * before it is launched. Every arrival comes back as an event that lowers the count, and when it
 * reaches 0 with no rocket still to be made, the explosion strikes, the score is sent and the
 * power-up is disarmed. The aim point is worked out anew at each use, so the explosion follows a
 * target that has moved since the launch.
 */
#include "ui/powerups/PanelPowerUpsElementsRockets.h"

#include <algorithm>

#include "app/player/PlayerDataBuffer.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Transform.h"
#include "field/projectiles/RocketExplosion.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/GameControlls.h"
#include "play/PlayableObjectSpawner.h"
#include "play/ScoreCalculator.h"
#include "ui/powerups/PanelPowerUpsElementsRocket.h"

void PanelPowerUpsElementsRockets::SubscribeToEventsAfterEnable() {
    PanelSceneGameAbstract::SubscribeToEventsAfterEnable();
    // Both handlers are bound only while the panel is enabled; each pair here needs its match in
    // UnsubscribeFromEventsBeforeDisable.
    EventsHolderPanels::OnPassTargetToPowerUpElementRockets.Subscribe(
        this, &PanelPowerUpsElementsRockets::LaunchRockets);
    EventsHolderPanels::OnRocketTargetAchived.Subscribe(this, &PanelPowerUpsElementsRockets::UpdateCounter);
}

void PanelPowerUpsElementsRockets::UnsubscribeFromEventsBeforeDisable() {
    PanelSceneGameAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderPanels::OnPassTargetToPowerUpElementRockets.Unsubscribe(
        this, &PanelPowerUpsElementsRockets::LaunchRockets);
    EventsHolderPanels::OnRocketTargetAchived.Unsubscribe(this, &PanelPowerUpsElementsRockets::UpdateCounter);
}

void PanelPowerUpsElementsRockets::LaunchRockets(engine::GameObject* target) {
    EventsHolderPanels::LaunchPowerUp();
    // The target and its position have to be stored before CreateRockets, which reads them through
    // TargetPosition.
    _target = target;
    if (target != nullptr) _targetPositionAtLaunch = target->GetTransform().Position();
    // One pack pays for all three rockets, whether or not each of them can fly.
    EventsHolderPlayerData::ChangePowerUpsRocketsAmount(-1);
    CreateRockets();
}

void PanelPowerUpsElementsRockets::CreateRockets() {
    _counter = 0;
    // If the first rocket arrives at once, the count goes 1, 0, then 1 and 2 for the others.
    // Without this flag that early 0 would set off the explosion before the second rocket exists.
    _creatingRockets = true;
    CreateRocket(PrefabName::RocketFirst, _positionVerticesRocketFirst.Get());
    CreateRocket(PrefabName::RocketSecond, _positionVerticesRocketSecond.Get());
    CreateRocket(PrefabName::RocketThird, _positionVerticesRocketThird.Get());
    _creatingRockets = false;
    EventsHolderAudio::PowerUpRockets();
    // Rockets that could not fly have arrived already; with none left in the air the explosion follows now.
    if (_counter == 0) Finish();
}

void PanelPowerUpsElementsRockets::CreateRocket(PrefabName kind, engine::GameObject* path) {
    engine::GameObject& rocket = PlayableObjectSpawner::Require().SpawnOnScene(kind);
    // The route is start point, path children, target: a path with 3 children gives 5 points. A
    // missing start or path just shortens it; with both missing only the target is left, which is
    // too short to fly, and the rocket arrives at once.
    std::vector<engine::Vector3> points;
    if (engine::GameObject* spawn = _spawn.Get()) points.push_back(spawn->GetTransform().Position());
    if (path != nullptr) {
        engine::Transform& inner = path->GetTransform();
        for (size_t i = 0; i < inner.ChildCount(); ++i) points.push_back(inner.GetChild(i).Position());
    }
    points.push_back(TargetPosition());
    // Counted before it flies: a rocket that cannot fly arrives at once.
    ++_counter;
    auto* flyer = rocket.GetComponent<PanelPowerUpsElementsRocket>();
    if (flyer == nullptr) {
        engine::Debug::LogError("PanelPowerUpsElementsRockets: \"" + rocket.Name() + "\" is no rocket");
        PlayableObjectSpawner::Require().RemoveFromScene(rocket, kind, PrefabName::Non, 0.0f);
        // No flight will raise an arrival for this object, so the count taken above is given back
        // directly.
        UpdateCounter();
        return;
    }
    flyer->Launch(points);
}

void PanelPowerUpsElementsRockets::UpdateCounter() {
    // Only the arrival that empties the sky ends the power-up: a stray one after it changes nothing.
    if (_counter == 0) return;
    --_counter;
    if (_counter == 0 && !_creatingRockets) Finish();
}

void PanelPowerUpsElementsRockets::Finish() {
    // The hits and the score come before the disarming, which turns the power-up buttons Idle
    // again.
    ExplosionPlayableObjects();
    EventsHolderPanels::DeactivatePowerUp();
}

engine::Vector3 PanelPowerUpsElementsRockets::TargetPosition() const {
    // The position saved at launch stands in once the target is gone or inactive, so late rockets
    // and the explosion still have a place to go.
    engine::GameObject* target = _target.Get();
    // A parked target is inactive.
    if (target != nullptr && target->ActiveInHierarchy()) return target->GetTransform().Position();
    return _targetPositionAtLaunch;
}

void PanelPowerUpsElementsRockets::CreateExplosion() {
    engine::GameObject& explosion =
        PlayableObjectSpawner::Require().SpawnOnScene(PrefabName::RocketExplosion);
    // The effect component places itself from the position it is given; without one the object is
    // moved there directly.
    if (auto* effect = explosion.GetComponent<RocketExplosion>()) {
        effect->Initialization(TargetPosition());
    } else {
        explosion.GetTransform().SetPosition(TargetPosition());
    }
}

void PanelPowerUpsElementsRockets::ExplosionPlayableObjects() {
    CreateExplosion();
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    std::vector<engine::GameObject*> objects;
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(TargetPosition().XY(), ExplosionRadius)) {
        if (!registry.CheckIfColliderIsPlayableObject(*collider)) continue;
        engine::GameObject& owner = registry.GetDriverGameObject(*collider);
        // An object with several colliders in the circle is hit and scored once.
        if (std::find(objects.begin(), objects.end(), &owner) != objects.end()) continue;
        // Listed before the in-use check, so an object that is in use is not hit but still counts
        // for the score.
        objects.push_back(&owner);
        IFieldObject* fieldObject = GameControlls::ExtractIFieldObject(owner);
        if (fieldObject != nullptr && !fieldObject->IsInUse()) fieldObject->ObjectHit(0.0f);
    }
    // Scored in one call after the loop, over the whole list, and also when the circle held
    // nothing.
    CountScores(objects);
}

void PanelPowerUpsElementsRockets::CountScores(const std::vector<engine::GameObject*>& objects) {
    const int score = ScoreCalculator::CalcScore(objects, true);
    EventsHolderPlayerData::ChangeScoreAmount(score);
    // The same value goes out twice: the line above passes it to the player data, this one to the
    // listeners of the score event.
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount),
                              score);
}
