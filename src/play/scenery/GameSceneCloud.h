#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/path/Spline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "play/path/QelBezierFollower.h"

// A cloud drifting across the sky on endless randomised flights of the path follower on its object: once a
// level is built it makes a first flight from a random start, and each flight's end starts the next one
// from `_startValue` to `_endValue`. Every flight draws the cloud's picture and size anew.
//
// Heights are read in the follower's frame (the cloud's local y), where the path's points live, so the
// cloud drifts the same way whether or not its parent moves.
class GameSceneCloud : public engine::Component {
public:
    GameSceneCloud() = default;
    GameSceneCloud(const GameSceneCloud&) = default;

    // Hears level-built while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void BeginLaunchSpline();
    // The first flight of a level; it replaces a running flight.
    void StartLevelLaunchSpline();
    // The follower's end callback: the next flight.
    void Reset() { LaunchSpline(); }
    void LaunchSpline();
    void GetRandomScale();
    // The last sprite of the array is never drawn (as the scene data expects).
    void GetRandomSprites();

    const std::optional<engine::Spline>& CurrentSpline() const { return _spline; }

    // Editor-set fields.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<std::shared_ptr<const engine::Sprite>> _cloudsSprites;
    int _startValue = -20;
    int _endValue = 20;
    int _completeSplineTimer = 20;
    int _completeSplineTimer2 = 30;

private:
    Qel::QelBezierFollower* Follower();
    float ReferenceHeight() const;

    engine::Ref<Qel::QelBezierFollower> _qelBezierFollower;
    std::optional<engine::Spline> _spline;
    engine::Ref<engine::GameObject> _transformObject;
};
