/*
 * Supplies what graphics share: access to rectangle and canvas, a default hit test, and a tint
 * fade. The fade needs no per-frame update, because CurrentTint computes it from the start time
 * whenever it is asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Now(bool realtime) {
    return realtime ? Time::UnscaledTime() : Time::ElapsedTime();
}
}  // namespace

void Graphic::Awake() {
    RectTransform::Of(GetGameObject());
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

Color Graphic::CurrentTint() const {
    // Also keeps a zero duration out of the division below.
    if (_fadeDuration <= 0.0f) return _fadeTo;
    float t = (Now(_fadeRealtime) - _fadeStart) / _fadeDuration;
    return Color::Lerp(_fadeFrom, _fadeTo, Mathf::Clamp01(t));
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before the fields change, so a fade that interrupts another continues from the tint now
    // showing: 0.05 seconds into a 0.2 second fade, that is a quarter of the way.
    Color current = CurrentTint();
    if (!useAlpha) target.a = current.a;
    _fadeFrom = current;
    _fadeTo = target;
    _fadeRealtime = ignoreTimeScale;
    _fadeDuration = duration > 0.0f ? duration : 0.0f;
    _fadeStart = Now(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The target takes its colour from the present tint, so a colour fade still running stops
    // there.
    CrossFadeColor(CurrentTint().WithAlpha(alpha), duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(Vector2 localPoint) const {
    return GetRectTransform().GetRect().Contains(localPoint);
}

Color Graphic::DrawColor(const UIDrawContext& context) const {
    Color c = _color * CurrentTint();
    c.a *= context.alpha;
    return c;
}

Matrix2D Graphic::LocalToTarget(const UIDrawContext& context) const {
    return context.worldToTarget * GetTransform().WorldMatrix();
}

}  // namespace engine
