/*
 * Runs a repeating check that moves the penguin between contact, plain fall and flapping. OnEnable
 * picks one look index that both animation lists share, then starts the check. Each check first
 * asks the body for contacts; in the air it measures down from the two pivots to choose an
 * animation and perhaps a push. A contact refills the flapping force, Flap spends it, and
 * _interract tells the next contact whether a refill is due.
 */
#include "field/pets/Penguin.h"

#include "app/holders/TagDataHolder.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Random.h"
#include "field/FieldTagData.h"

void Penguin::OnEnable() {
    _rb2D = GetGameObject().GetComponent<engine::Rigidbody2D>();
    _collider2D = GetGameObject().GetComponent<engine::CircleCollider2D>();
    const int looks = static_cast<int>(_idleSprite.size());
    _randomNumber = looks > 0 ? engine::Random::Range(0, looks) : 0;
    _interract = _animator.Get() != nullptr && _animator->GetBool(_animationNameInterract);
    StartCoroutine(Checks());
    SimpleFallingAnimation();
}

engine::Routine Penguin::Checks() {
    while (true) {
        CheckPhysicsFallenDistance();
        co_await engine::WaitForSeconds(_repeatDelay);
    }
}

void Penguin::SetInterract(bool value) {
    _interract = value;
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(_animationNameInterract, value);
}

float Penguin::Probe(const engine::Ref<engine::GameObject>& pivot, bool* hitSomething,
                     bool* hitGround) const {
    *hitSomething = false;
    *hitGround = false;
    const engine::GameObject* origin = pivot.Get();
    if (origin == nullptr) return 0.0f;
    const engine::Vector3 from = origin->GetTransform().Position();
    // The ray points down in world space, so a tilted penguin still probes straight below each
    // pivot.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({from.x, from.y}, {0.0f, -1.0f}, _probeDistance);
    const engine::Collider2D* collider = hit.Collider();
    if (collider == nullptr) return 0.0f;
    *hitSomething = true;
    *hitGround = collider->GetGameObject().Layer() == FieldTagData().GroundLayerId();
    return hit.Distance();
}

void Penguin::CheckPhysicsFallenDistance() {
    engine::Rigidbody2D* body = _rb2D.Get();
    if (body == nullptr || body->IsKinematic()) return;
    if (body->GetContacts(_contactPoint2D) > 0) {
        _isAirFlying = false;
        // The force is refilled once per landing: later checks during the same contact find the
        // flag set and skip this.
        if (!_interract) {
            _rbForce = _addForce;
            SetInterract(true);
        }
        return;
    }
    bool leftHit = false;
    bool leftGround = false;
    bool rightHit = false;
    bool rightGround = false;
    const float left = Probe(_leftPivot, &leftHit, &leftGround);
    const float right = Probe(_rightPivot, &rightHit, &rightGround);
    // The left pivot decides alone here: with nothing below it, or with the ground layer, the
    // check ends and leaves the flag and the animation as they are.
    if (!leftHit || leftGround) return;
    if (left < _interractToObjectDistance || right < _interractToObjectDistance) SetInterract(true);
    // With limits 2 and 6, distances 3 and 7 play the plain fall, since one side beyond 6 is
    // enough; 3 and 5 flap; 2 and 2 do neither.
    if (left > _maxDistanceToTarget || right > _maxDistanceToTarget) {
        SimpleFallingAnimation();
    } else if ((left > _minDistanceToTarget && left < _maxDistanceToTarget) ||
               (right > _minDistanceToTarget && right < _maxDistanceToTarget)) {
        Flap();
    }
    // Cleared while airborne so that the next contact counts as a landing and refills the force.
    if (_interract) SetInterract(false);
}

void Penguin::Flap() {
    _isAirFlying = true;
    if (engine::Rigidbody2D* body = _rb2D.Get()) body->AddForce(engine::Vector2{0.0f, 1.0f} * _rbForce);
    if (_isAirFlying) {
        // From a full force with the defaults of 200 and 40, five flaps push with 200, 160, 120,
        // 80 and 40; the sixth adds a zero force and ends the flying state.
        if (_rbForce > 0.0f) {
            _rbForce -= _losingForcePerFrame;
        } else {
            _isAirFlying = false;
        }
    }
    FallingAnimation();
}

void Penguin::SimpleFallingAnimation() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr || _randomNumber < 0 ||
        _randomNumber >= static_cast<int>(_animationSimpleFall.size()))
        return;
    animator->Play(_animationSimpleFall[static_cast<size_t>(_randomNumber)]);
}

void Penguin::FallingAnimation() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr || _randomNumber < 0 || _randomNumber >= static_cast<int>(_animationFall.size()))
        return;
    animator->Play(_animationFall[static_cast<size_t>(_randomNumber)]);
}
