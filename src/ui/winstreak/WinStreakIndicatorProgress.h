#pragma once

#include "ui/winstreak/WinStreakIndicatorAbstract.h"

// The fill of the win-streak pop-up: grows to the streak's check point once a layout's show clip has ended.
class WinStreakIndicatorProgress : public WinStreakIndicatorAbstract {
public:
    WinStreakIndicatorProgress() = default;
    WinStreakIndicatorProgress(engine::RectTransform* rect, TypesAnimation typeAnimation, float speed)
        : WinStreakIndicatorAbstract(rect, typeAnimation, speed) {}
    WinStreakIndicatorProgress(const WinStreakIndicatorProgress&) = default;

    void DefinePositionStart() override;
    void DefinePositionEnd() override;
    void SubscribeToEvents() override;
    float GetNewWidth() override;
    void UnsubscribeFromEvents() override;
};
