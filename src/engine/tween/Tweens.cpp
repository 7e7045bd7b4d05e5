/*
 * Builds ready-made tweens for a transform's position, scale and rotation. The public helpers only
 * pick a getter and setter pair and pass it to a shared builder: VectorTween for whole vectors,
 * AxisTween for one component, RotationTween for angles and PunchTween for swings. The builders go
 * through Property or To, which register the tween with the manager, and each tween gets the
 * transform as its target. Start values are not read here but when the tween starts, after its
 * delay.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);

enum Axis { X = 0, Y = 1, Z = 2 };

// Returns a reference, so the same function serves to read an axis and to write it.
float& Component(Vector3& v, Axis axis) {
    return axis == X ? v.x : (axis == Y ? v.y : v.z);
}

Tweener<Vector3>& VectorTween(Transform& t, VectorGetter getter, VectorSetter setter, Vector3 end,
                              float duration) {
    return Tweens::Property(t, getter, setter, end, duration);
}

// One axis of a vector property, the other axes left as they are at each step.
Tweener<float>& AxisTween(Transform& transform, VectorGetter getter, VectorSetter setter, Axis axis,
                          float end, float duration) {
    // The lambdas capture this reference by value, as they outlive the call, and check it each
    // time because the transform may be destroyed before the tween ends.
    Ref<Transform> ref(&transform);
    auto& tween = Tweens::To<float>(
        [ref, getter, axis]() {
            if (!ref) return 0.0f;
            Vector3 v = (ref.Get()->*getter)();
            return Component(v, axis);
        },
        [ref, getter, setter, axis](const float& value) {
            Transform* t = ref.Get();
            if (!t) return;
            // The whole vector is read afresh at each step and only one axis replaced, so tweens
            // of X and Y can run on the same transform together without undoing each other.
            Vector3 v = (t->*getter)();
            Component(v, axis) = value;
            (t->*setter)(v);
        },
        end, duration);
    tween.SetTarget(transform);
    return tween;
}

Tweener<Vector3>& RotationTween(Transform& t, VectorGetter getter, VectorSetter setter, Vector3 end,
                                float duration, RotateMode mode) {
    auto& tween = VectorTween(t, getter, setter, end, duration);
    if (mode == RotateMode::Fast) {
        // The short way round on each axis, from wherever the rotation starts.
        tween.SetPrepare([](Vector3& start, Vector3& target) {
            // From 350 to 10 the difference is 20, so the target becomes 370 and the tween turns
            // 20 degrees on instead of 340 back. This runs after a relative end has been added to
            // the start, so a relative 270 turns 90 the other way.
            target = {start.x + Mathf::DeltaAngle(start.x, target.x),
                      start.y + Mathf::DeltaAngle(start.y, target.y),
                      start.z + Mathf::DeltaAngle(start.z, target.z)};
        });
    }
    return tween;
}

// Offset at fraction f of a punch: keys at equal spacing, the first swing out by the full punch, each further
// swing smaller, alternately back (scaled by elasticity) and out, the last key at rest.
Vector3 PunchOffset(Vector3 punch, float fraction, int swings, float elasticity) {
    auto key = [&](int k) -> Vector3 {
        if (k <= 0 || k >= swings) return {};
        // Strength falls in equal steps from the first swing. With 5 swings, keys 1 to 4 have
        // strengths 1, 0.75, 0.5 and 0.25, and keys 0 and 5 are zero.
        float strength = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings - 1);
        float direction = k % 2 == 1 ? 1.0f : -elasticity;
        return punch * (strength * direction);
    };
    float position = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(swings);
    // Capped so that fraction 1 blends fully to the last key. With 5 swings and elasticity 1,
    // fraction 0.5 gives position 2.5, halfway between keys -0.75 and 0.5, so the offset is -0.125
    // of the punch.
    int k = std::min(static_cast<int>(std::floor(position)), swings - 1);
    return Vector3::LerpUnclamped(key(k), key(k + 1), position - static_cast<float>(k));
}

Tweener<Vector3>& PunchTween(Transform& t, VectorGetter getter, VectorSetter setter, Vector3 punch,
                             float duration, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. At least 2 are needed, since with 1 both
    // keys would be at rest and nothing would move.
    int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    auto& tween = VectorTween(t, getter, setter, Vector3{}, duration);
    // The zero vector passed as the end is only a placeholder; the punch ends where it started,
    // and EndValue then reports that.
    tween.SetPrepare([](Vector3& start, Vector3& end) { end = start; });
    // Each step writes the captured start plus an offset, so nothing adds up from frame to frame,
    // and the zero offset at the end restores the start value.
    tween.SetInterpolator([punch, swings, bounce](const Vector3& start, const Vector3&, float fraction) {
        return start + PunchOffset(punch, fraction, swings, bounce);
    });
    // The keys are equally spaced in time only under a linear ease; the default OutQuad would
    // crowd the swings towards the beginning. SetEase returns the base type, hence the separate
    // return of the tween.
    tween.SetEase(Ease::Linear);
    return tween;
}

}  // namespace

TweenManager& Tweens::Manager() {
    return AnimationSystem::Require().Tweens();
}

Tweener<Vector3>& Tweens::Move(Transform& t, Vector3 end, float duration) {
    return VectorTween(t, &Transform::Position, &Transform::SetPosition, end, duration);
}
Tweener<float>& Tweens::MoveX(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, X, end, duration);
}
Tweener<float>& Tweens::MoveY(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, Y, end, duration);
}
Tweener<float>& Tweens::MoveZ(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, Z, end, duration);
}
Tweener<Vector3>& Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    return VectorTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}
Tweener<float>& Tweens::LocalMoveX(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, X, end, duration);
}
Tweener<float>& Tweens::LocalMoveY(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, Y, end, duration);
}
Tweener<float>& Tweens::LocalMoveZ(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, Z, end, duration);
}
Tweener<Vector3>& Tweens::Scale(Transform& t, Vector3 end, float duration) {
    return VectorTween(t, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}
Tweener<Vector3>& Tweens::Scale(Transform& t, float end, float duration) {
    // Each axis still starts from its own value: from (1, 2, 1) to 3, half the change gives (2,
    // 2.5, 2).
    return Scale(t, Vector3{end, end, end}, duration);
}
Tweener<float>& Tweens::ScaleX(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, X, end, duration);
}
Tweener<float>& Tweens::ScaleY(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, Y, end, duration);
}
Tweener<float>& Tweens::ScaleZ(Transform& t, float end, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, Z, end, duration);
}
Tweener<Vector3>& Tweens::Rotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    // The start angles come from EulerAngles, so the blend runs on each angle separately and not
    // along a single rotation arc.
    return RotationTween(t, &Transform::EulerAngles, &Transform::SetEulerAngles, end, duration, mode);
}
Tweener<Vector3>& Tweens::LocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    return RotationTween(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, duration,
                         mode);
}
Tweener<Vector3>& Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                                        float elasticity) {
    // Works on the local position, so the swing follows the parent's axes and the transform still
    // moves with its parent.
    return PunchTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, punch, duration, vibrato,
                      elasticity);
}
Tweener<Vector3>& Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                                     float elasticity) {
    return PunchTween(t, &Transform::LocalScale, &Transform::SetLocalScale, punch, duration, vibrato,
                      elasticity);
}

}  // namespace engine
