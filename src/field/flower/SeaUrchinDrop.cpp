/*
 * Launch settles the whole flight up front: the target, a copy of the curve's points, the duration
 * and the entry to spawn. Update then places and scales the object by elapsed time, and when the
 * time is used up it spawns the entry's kind and destroys the object. Until Launch has run, Update
 * does nothing.
 */
#include "field/flower/SeaUrchinDrop.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Objects.h"
#include "field/INormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"

namespace {

std::string Text(engine::Vector3 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z) +
           ")";
}

}  // namespace

void SeaUrchinDrop::Launch(engine::Vector3 startPoint, PrefabName objectToSpawn) {
    if (_routPointsGameObject.size() < 4)
        throw std::logic_error("SeaUrchinDrop: \"" + GetGameObject().Name() + "\" needs four route markers");
    // The balls on the field stand for the ball holder's children.
    engine::GameObject* ball = ObjectsStorage::RequireRegistry().GetRandomGameObjectOfCertainTypeFromScene(
        typeid(INormalColoredBallObject));
    if (ball == nullptr)
        engine::Debug::LogWarning("SeaUrchinDrop: no ball to land on; it lands where it starts");
    // The position is copied, so the flight does not follow a ball that moves on afterwards.
    _targetPoint = ball != nullptr ? ball->GetTransform().Position() : startPoint;

    std::vector<engine::GameObject*> markers;
    for (const auto& marker : _routPointsGameObject) {
        if (marker.Get() == nullptr) throw std::logic_error("SeaUrchinDrop: a route marker is gone");
        markers.push_back(marker.Get());
    }
    // The marker has to move before the points are read below, or the curve would end at its old
    // place.
    markers[3]->GetTransform().SetPosition(_targetPoint);
    _routPoints.clear();
    for (engine::GameObject* marker : markers) _routPoints.push_back(marker->GetTransform().Position());

    // 15 per cent of 16 is 2.4, so the speed is drawn between 13.6 and 18.4.
    const float tolerance = _flySpeedConst * _flySpeedToleranceConst / 100.0f;
    _speed = engine::Random::Range(_flySpeedConst - tolerance, _flySpeedConst + tolerance);
    // The straight distance sets the time, not the curve's length: 32 units at speed 16 take 2
    // seconds, however far the route bends.
    _flyDuration = engine::Vector3::Distance(startPoint, _targetPoint) / _speed;
    _flyTime = 0.0f;
    // The first matching entry wins; if none matches on a first launch, the kind stays Non and the
    // landing spawns nothing.
    for (const SeaUrchinData& data : _seaUrchinDropData) {
        if (data._prefabToSpawn != objectToSpawn) continue;
        _currentUrchinDropData = data;
        break;
    }
    if (engine::GameObject* visuals = _currentUrchinDropData._visuals.Get()) visuals->SetActive(true);
    _launched = true;
    engine::Debug::Log("\t start point: " + Text(startPoint));
}

void SeaUrchinDrop::Update() {
    if (!_launched || _landed) return;
    if (_flyTime < _flyDuration) {
        // The clamp makes the last flying frame end with _t at 1, exactly on the last point. A
        // zero duration never gets here, so the division below has a positive divisor.
        _flyTime = std::min(_flyTime + engine::Time::DeltaTime(), _flyDuration);
        _t = _flyTime / _flyDuration;
        const float u = 1.0f - _t;
        // Half-way the weights are 0.25, 0.5 and 0.25, which gives 0.25 + 1 + 0.225 = 1.475.
        GetTransform().SetLocalScale(_scaleVector[0] * (u * u) + _scaleVector[1] * (2.0f * _t * u) +
                                     _scaleVector[2] * (_t * _t));
        GetTransform().SetPosition(_routPoints[0] * (u * u * u) + _routPoints[1] * (3.0f * _t * u * u) +
                                   _routPoints[2] * (3.0f * _t * _t * u) + _routPoints[3] * (_t * _t * _t));
        return;
    }
    _landed = true;
    if (_currentUrchinDropData._prefabToSpawn != PrefabName::Non) {
        engine::GameObject& spawned =
            PlayableObjectSpawner::Require().SpawnOnScene(_currentUrchinDropData._prefabToSpawn);
        spawned.GetTransform().SetPosition(GetTransform().Position());
    }
    engine::Destroy(GetGameObject());
}
