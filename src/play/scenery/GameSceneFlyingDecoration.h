#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/path/Spline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/path/QelBezierFollower.h"

// A balloon rising on randomised flights of the path follower on its object, from when it is enabled and
// again at the end of every flight: a drawn picture, order in its layer and size, and a path from one of the
// start x values at height 0, through two drawn inner points, to a drawn x at `_lastPointHeight`. The path
// drawn on the object needs at least three points.
class GameSceneFlyingDecoration : public engine::Component {
public:
    GameSceneFlyingDecoration() = default;
    GameSceneFlyingDecoration(const GameSceneFlyingDecoration&) = default;

    void OnEnable() override { LaunchObject(); }

    void LaunchObject();
    // The follower's end callback: the next flight.
    void Reset() { LaunchObject(); }

    float SizeObject() const { return _sizeObject; }
    const std::optional<engine::Spline>& CurrentSpline() const { return spline; }

    // Editor-set fields.
    std::vector<std::shared_ptr<const engine::Sprite>> _ballonsSprite;
    engine::Ref<engine::SpriteRenderer> _ballonObject;
    int _lastPointHeight = 110;
    std::vector<int> RandomPositionXSpawn{-15, 15, 0};

private:
    float _sizeObject = 1.0f;
    engine::Ref<Qel::QelBezierFollower> QelFollower;
    std::optional<engine::Spline> spline;
};
