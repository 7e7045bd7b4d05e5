#pragma once

#include "ui/winstreak/WinStreakIndicatorAbstract.h"

// The fill of the out-of-moves pop-up played with a streak: shrinks when the player gives the streak up
// (to the previous check point with Part, to nothing with Full) and then announces its end.
class WinStreakIndicatorRegress : public WinStreakIndicatorAbstract {
public:
    WinStreakIndicatorRegress() = default;
    WinStreakIndicatorRegress(engine::RectTransform* rect, TypesAnimation typeAnimation, float speed)
        : WinStreakIndicatorAbstract(rect, typeAnimation, speed) {}
    WinStreakIndicatorRegress(const WinStreakIndicatorRegress&) = default;

    void DefinePositionStart() override;
    void DefinePositionEnd() override;
    // LoseWinStreak on EventsHolderCommon::OnLoseWinStreak.
    void SubscribeToEvents() override;
    // The shrinking starts; with None the end is announced at once.
    void LoseWinStreak();
    float GetNewWidth() override;
    // EventsHolderPopUpLayouts::EndWinStreakIndicator.
    void EndWidth() override;
    void UnsubscribeFromEvents() override;
};
