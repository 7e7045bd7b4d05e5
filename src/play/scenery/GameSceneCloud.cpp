/*
 * Keeps a cloud flying by chaining flights: the level-built event starts the first, and each
 * arrival calls Reset, which launches the next. Each launch reads the follower's current path back
 * as a spline, moves just its two end points and hands it over again, so inner points carry over
 * from flight to flight. A launch that returns early, for want of a follower or of two points,
 * breaks the chain until something launches the cloud again.
 */
#include "play/scenery/GameSceneCloud.h"

#include "core/events/EventsHolderCommon.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"

void GameSceneCloud::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &GameSceneCloud::BeginLaunchSpline);
}

void GameSceneCloud::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &GameSceneCloud::BeginLaunchSpline);
}

Qel::QelBezierFollower* GameSceneCloud::Follower() {
    _qelBezierFollower = GetComponent<Qel::QelBezierFollower>();
    return _qelBezierFollower.Get();
}

float GameSceneCloud::ReferenceHeight() const {
    return GetTransform().LocalPosition().y;
}

void GameSceneCloud::BeginLaunchSpline() {
    GetRandomScale();
    GetRandomSprites();
    if (engine::SpriteRenderer* picture = _spriteRenderer.Get()) _transformObject = &picture->GetGameObject();
    StartLevelLaunchSpline();
}

void GameSceneCloud::GetRandomScale() {
    engine::SpriteRenderer* picture = _spriteRenderer.Get();
    if (picture == nullptr) return;
    const float s = engine::Random::Range(2.0f, 3.0f);
    picture->GetTransform().SetLocalScale({s, s, 0.0f});
}

void GameSceneCloud::GetRandomSprites() {
    engine::SpriteRenderer* picture = _spriteRenderer.Get();
    if (picture == nullptr || _cloudsSprites.empty()) return;
    // The upper end is excluded: with 4 sprites the index is drawn from 0 to 2.
    const int index = engine::Random::Range(0, static_cast<int>(_cloudsSprites.size()) - 1);
    picture->SetSprite(_cloudsSprites[static_cast<std::size_t>(index)]);
}

void GameSceneCloud::StartLevelLaunchSpline() {
    GetRandomScale();
    GetRandomSprites();
    Qel::QelBezierFollower* follower = Follower();
    if (follower == nullptr) return;
    _spline = follower->GetCurrentSpline();
    if (_spline->GetPointCount() < 2) return;
    const float y = ReferenceHeight();
    // At a height of 30 each end lies between 25 and 35, drawn separately, so the flight may climb
    // or sink.
    const float y0 = engine::Random::Range(y - 5.0f, y + 5.0f);
    const float y1 = engine::Random::Range(y - 5.0f, y + 5.0f);
    const int x0 = engine::Random::Range(-10, 10);
    _spline->SetPosition(0, {static_cast<float>(x0), y0, 0.0f});
    _spline->SetPosition(_spline->GetPointCount() - 1, {static_cast<float>(_endValue), y1, 0.0f});
    const int duration = engine::Random::Range(12, 18);
    follower->LaunchTimeSingle(
        *_spline, static_cast<float>(duration), [this] { Reset(); }, false);
}

void GameSceneCloud::LaunchSpline() {
    GetRandomScale();
    GetRandomSprites();
    Qel::QelBezierFollower* follower = Follower();
    if (follower == nullptr) return;
    _spline = follower->GetCurrentSpline();
    if (_spline->GetPointCount() < 2) return;
    // Level flights: both ends keep the cloud's height.
    const float y = ReferenceHeight();
    // As the end callback this reads the height where the last flight landed, so the cloud keeps
    // the end height drawn for its first flight.
    _spline->SetPosition(0, {static_cast<float>(_startValue), y, 0.0f});
    _spline->SetPosition(_spline->GetPointCount() - 1, {static_cast<float>(_endValue), y, 0.0f});
    // Whole seconds, upper end excluded: 20 to 29 with the default fields.
    const int duration = engine::Random::Range(_completeSplineTimer, _completeSplineTimer2);
    follower->LaunchTimeSingle(
        *_spline, static_cast<float>(duration), [this] { Reset(); }, false);
}
