/*
 * Moves the fill's width, while subclasses choose the start, the target and the size of each step.
 * Initialize reads the streak first, since the start and the target are derived from it. The event
 * a subclass subscribes to then leads to CheckIfPlayAnimation, whose coroutine changes the width
 * until it equals the target. The distances must be handed over before Initialize, or every streak
 * maps to 0.
 */
#include "ui/winstreak/WinStreakIndicatorAbstract.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void WinStreakIndicatorAbstract::Initialize() {
    SubscribeToEvents();
    _winStreakAmount = AccessorPlayerData::WinStreakCount();
    _speedNow = _speed;
    DefinePositionStart();
    DefinePositionEnd();
}

void WinStreakIndicatorAbstract::OnDisable() {
    StopCoroutine(_routine);
    _routine = {};
    UnsubscribeFromEvents();
}

void WinStreakIndicatorAbstract::SetStartWidth(float width) {
    SetWidth(width);
    OnSetWidthStart.Raise(width);
}

void WinStreakIndicatorAbstract::CheckIfPlayAnimation() {
    if (_typeAnimation == TypesAnimation::None) return;
    // Stops a routine still under way, so that two never move the same width in one physics step.
    StopCoroutine(_routine);
    _routine = StartCoroutine(DelayForChangeWidth());
}

void WinStreakIndicatorAbstract::DefineIndicatorPositionBegin() {
    _positionBeginX = GetTransform().LocalPosition().x;
}

float WinStreakIndicatorAbstract::Width() const {
    const engine::RectTransform* rect = _rect.Get();
    return rect == nullptr ? 0.0f : rect->Size().x;
}

void WinStreakIndicatorAbstract::SetWidth(float width) {
    if (engine::RectTransform* rect = _rect.Get())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

float WinStreakIndicatorAbstract::DistanceOfStreak(int streak) const {
    if (streak < 1 || _distacesToPoints.empty()) return 0.0f;
    if (streak > static_cast<int>(_distacesToPoints.size())) {
        engine::Debug::LogError("\"" + GetGameObject().Name() + "\" has " +
                                std::to_string(_distacesToPoints.size()) +
                                " check points, too few for a win streak of " + std::to_string(streak));
        return _distacesToPoints.back();
    }
    // A streak of 1 is index 0: with distances 100, 200 and 300, a streak of 2 gives 200.
    return _distacesToPoints[static_cast<std::size_t>(streak - 1)];
}

engine::Routine WinStreakIndicatorAbstract::DelayForChangeWidth() {
    for (;;) {
        co_await engine::WaitForFixedUpdate();
        const float width = GetNewWidth();
        SetWidth(width);
        OnUpdatedWidth.Raise(width);
        // The exact comparison relies on GetNewWidth returning the target itself on its last step,
        // not a value just short of it or beyond.
        if (width == _widthToLastCheckPoint) {
            // Cleared before EndWidth, so the handle no longer refers to this finishing routine
            // when the hook runs.
            _routine = {};
            EndWidth();
            co_return;
        }
    }
}
