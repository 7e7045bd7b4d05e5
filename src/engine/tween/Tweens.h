#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

// How a rotation tween turns: the short way to the target angles, or through every degree between them
// (so 0 to 720 spins twice).
enum class RotateMode { Fast, FastBeyond360 };

// The tweening facade of the current runtime. Every helper returns the new tween for chaining
// (Tweens::MoveY(t, 3, 0.5f).SetEase(Ease::OutBack).OnComplete(...)); the reference is valid until the next
// animation phase, keep Handle() to control the tween later. Tweens of a component have it as their target:
// they die with it and Kill(target) stops them. Defaults: ease OutQuad, one loop, game time.
class Tweens {
public:
    // The tween manager of the current runtime's AnimationSystem; throws without a runtime.
    static TweenManager& Manager();

    template <class T>
    static Tweener<T>& To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end,
                          float duration) {
        return Manager().To<T>(std::move(getter), std::move(setter), end, duration);
    }
    static Sequence& NewSequence() { return Manager().CreateSequence(); }
    static int Kill(const Object& target, bool complete = false) {
        return Manager().KillByTarget(target, complete);
    }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static bool IsTweening(const Object& target) { return Manager().IsTweening(target); }

    // A property of any component through its getter and setter member functions, with the component as the
    // target. Colour and alpha helpers of renderers and screen graphics are one line on top of this:
    //     Tweens::Property(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor,
    //     Color::White(), 1.0f);
    template <class C, class V, class Setter>
    static Tweener<V>& Property(C& target, V (C::*getter)() const, Setter setter, V end, float duration) {
        Ref<C> ref(&target);
        auto& tween = To<V>([ref, getter]() { return ref ? (ref.Get()->*getter)() : V{}; },
                            [ref, setter](const V& value) {
                                if (C* c = ref.Get()) std::invoke(setter, *c, value);
                            },
                            end, duration);
        tween.SetTarget(target);
        return tween;
    }
    // The alpha of a colour property alone (a fade), the other channels left as they are at each step.
    template <class C, class Setter>
    static Tweener<float>& Fade(C& target, Color (C::*getter)() const, Setter setter, float alpha,
                                float duration) {
        Ref<C> ref(&target);
        auto& tween = To<float>([ref, getter]() { return ref ? (ref.Get()->*getter)().a : 0.0f; },
                                [ref, getter, setter](const float& a) {
                                    if (C* c = ref.Get())
                                        std::invoke(setter, *c, ((*c).*getter)().WithAlpha(a));
                                },
                                alpha, duration);
        tween.SetTarget(target);
        return tween;
    }

    // World and local position: all axes or one.
    static Tweener<Vector3>& Move(Transform& transform, Vector3 end, float duration);
    static Tweener<float>& MoveX(Transform& transform, float end, float duration);
    static Tweener<float>& MoveY(Transform& transform, float end, float duration);
    static Tweener<float>& MoveZ(Transform& transform, float end, float duration);
    static Tweener<Vector3>& LocalMove(Transform& transform, Vector3 end, float duration);
    static Tweener<float>& LocalMoveX(Transform& transform, float end, float duration);
    static Tweener<float>& LocalMoveY(Transform& transform, float end, float duration);
    static Tweener<float>& LocalMoveZ(Transform& transform, float end, float duration);
    // Local scale: all axes, uniform, or one.
    static Tweener<Vector3>& Scale(Transform& transform, Vector3 end, float duration);
    static Tweener<Vector3>& Scale(Transform& transform, float end, float duration);
    static Tweener<float>& ScaleX(Transform& transform, float end, float duration);
    static Tweener<float>& ScaleY(Transform& transform, float end, float duration);
    static Tweener<float>& ScaleZ(Transform& transform, float end, float duration);
    // World and local rotation as Euler angles in degrees.
    static Tweener<Vector3>& Rotate(Transform& transform, Vector3 end, float duration,
                                    RotateMode mode = RotateMode::Fast);
    static Tweener<Vector3>& LocalRotate(Transform& transform, Vector3 end, float duration,
                                         RotateMode mode = RotateMode::Fast);
    // Punches: the local position or scale swings out by punch and back, about `vibrato` swings per second,
    // each swing back `elasticity` (0..1) as far as the one out, dying away to end exactly where it started.
    // They ease linearly unless told otherwise.
    static Tweener<Vector3>& PunchPosition(Transform& transform, Vector3 punch, float duration,
                                           int vibrato = 10, float elasticity = 1.0f);
    static Tweener<Vector3>& PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                        float elasticity = 1.0f);
};

}  // namespace engine
