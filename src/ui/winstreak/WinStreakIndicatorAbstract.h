#pragma once

#include <vector>

#include "core/events/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

// The fill of the win-streak bar, whose width reaches each check point at that point's distance. It starts at
// a width chosen from the streak and the animation type and, once its start event comes, moves by Speed per
// physics step to its target, announcing each new width; then EndWidth.
class WinStreakIndicatorAbstract : public engine::Component {
public:
    // None: the fill stands still; Part: it moves over the newest stop only; Full: over every stop.
    enum class TypesAnimation { None = 0, Part = 1, Full = 2 };

    // Subscribes, reads the streak and the speed, then the start and the target.
    void Initialize();
    // Stops the width routine and unsubscribes.
    void OnDisable() override;

    virtual void DefinePositionStart() {}
    virtual void DefinePositionEnd() {}
    virtual void SubscribeToEvents() {}
    virtual float GetNewWidth() = 0;
    virtual void EndWidth() {}
    virtual void UnsubscribeFromEvents() {}

    void SetStartWidth(float width);
    // Starts the width routine unless the type is None.
    void CheckIfPlayAnimation();
    void DefineIndicatorPositionBegin();
    void GetDistancesFromCheckPoints(std::vector<float> distances) {
        _distacesToPoints = std::move(distances);
    }

    float Width() const;
    float Speed() const { return _speedNow; }
    int WinStreakAmount() const { return _winStreakAmount; }
    float PositionBeginX() const { return _positionBeginX; }
    float TargetWidth() const { return _widthToLastCheckPoint; }
    TypesAnimation TypeAnimation() const { return _typeAnimation; }

    // Raised with the start width, and with each new width.
    Event<float> OnSetWidthStart;
    Event<float> OnUpdatedWidth;

protected:
    WinStreakIndicatorAbstract() = default;
    WinStreakIndicatorAbstract(engine::RectTransform* rect, TypesAnimation typeAnimation, float speed)
        : _rect(rect), _typeAnimation(typeAnimation), _speed(speed) {}
    // A copy takes the editor-set fields; its events start without subscribers.
    WinStreakIndicatorAbstract(const WinStreakIndicatorAbstract& other)
        : Component(other), _rect(other._rect), _typeAnimation(other._typeAnimation), _speed(other._speed) {}

    // The distance of the check point of a streak of `streak` (1 for the first point); 0 below 1. A streak
    // beyond the bar's points is a wiring fault: it is logged and the last point stands in.
    float DistanceOfStreak(int streak) const;
    void SetTargetWidth(float width) { _widthToLastCheckPoint = width; }

private:
    void SetWidth(float width);
    engine::Routine DelayForChangeWidth();

    engine::Ref<engine::RectTransform> _rect;
    TypesAnimation _typeAnimation = TypesAnimation::Full;
    float _speed = 10.0f;
    float _speedNow = 0.0f;
    int _winStreakAmount = 0;
    float _positionBeginX = 0.0f;
    std::vector<float> _distacesToPoints;
    float _widthToLastCheckPoint = 0.0f;
    engine::RoutineHandle _routine;
};
