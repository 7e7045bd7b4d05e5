#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/ContactPoint2D.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class CircleCollider2D;
class Rigidbody2D;
class Sprite;
}  // namespace engine

// The penguin's looks and fall: picks one of its looks when enabled, then every few hundredths of a second
// probes the way down and, while an object lies within its flapping band below it, flaps against the fall
// with a force that weakens by each flap until it touches something again.
class Penguin final : public engine::Component {
public:
    Penguin() = default;
    Penguin(const Penguin&) = default;

    // Takes its body and collider, picks a look, runs the first check and plays the plain fall.
    void OnEnable() override;

    // The chosen look, from 0.
    int RandomNumber() const { return _randomNumber; }
    bool IsAirFlying() const { return _isAirFlying; }
    float FlapForce() const { return _rbForce; }
    bool Interract() const { return _interract; }

    // Editor-set.
    std::vector<std::shared_ptr<const engine::Sprite>> _idleSprite;  // one per look; only their number counts
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _leftPivot;
    engine::Ref<engine::GameObject> _rightPivot;
    float _repeatDelay = 0.025f;
    float _addForce = 200.0f;
    float _losingForcePerFrame = 40.0f;
    float _interractToObjectDistance = 0.7f;
    float _minDistanceToTarget = 2.0f;
    float _maxDistanceToTarget = 6.0f;
    float _probeDistance = 50.0f;
    std::string _animationNameInterract = "Interract";
    std::vector<std::string> _animationSimpleFall{"Simple Falling Mimy", "Simple Falling Sun",
                                                  "Simple Falling Gas"};
    std::vector<std::string> _animationFall{"Falling Mimy", "Falling Sun", "Falling Gas"};

private:
    engine::Routine Checks();
    void CheckPhysicsFallenDistance();
    void SimpleFallingAnimation();
    void FallingAnimation();
    void Flap();
    void SetInterract(bool value);
    // Distance to the first collider straight below the pivot (0 when nothing is hit); `hitGround` tells
    // whether that collider is on the ground layer.
    float Probe(const engine::Ref<engine::GameObject>& pivot, bool* hitSomething, bool* hitGround) const;

    engine::Ref<engine::Rigidbody2D> _rb2D;
    engine::Ref<engine::CircleCollider2D> _collider2D;
    std::vector<engine::ContactPoint2D> _contactPoint2D = std::vector<engine::ContactPoint2D>(5);
    int _randomNumber = 0;
    float _rbForce = 0.0f;
    bool _isAirFlying = false;
    bool _interract = false;  // mirrors the animator's flag, which an animator-less penguin lacks
};
