/*
 * Connects the fill with its check points. Awake measures how far each point lies from the fill's
 * start and hands the list to the fill; OnEnable subscribes the points and then starts the fill;
 * OnDisable takes the subscriptions back.
 */
#include "ui/winstreak/WinStreakBar.h"

void WinStreakBar::Awake() {
    WinStreakIndicatorAbstract* indicator = _indicator.Get();
    if (indicator == nullptr) return;
    // Recorded before the loop, because each distance is measured from PositionBeginX.
    indicator->DefineIndicatorPositionBegin();
    std::vector<float> distances;
    for (const auto& checkPoint : _checkPoints) {
        WinStreakCheckPoint* point = checkPoint.Get();
        if (point == nullptr) continue;
        point->DefineDistance(indicator->PositionBeginX());
        // The order of this list is the order of streaks: the first point found serves a streak of
        // 1, the next a streak of 2.
        distances.push_back(point->Distance());
    }
    indicator->GetDistancesFromCheckPoints(std::move(distances));
}

void WinStreakBar::OnEnable() {
    WinStreakIndicatorAbstract* indicator = _indicator.Get();
    if (indicator == nullptr) return;
    for (const auto& checkPoint : _checkPoints) {
        WinStreakCheckPoint* point = checkPoint.Get();
        if (point == nullptr) continue;
        indicator->OnSetWidthStart.Subscribe(point, &WinStreakCheckPoint::CheckIndicatorWidthStart);
        indicator->OnUpdatedWidth.Subscribe(point, &WinStreakCheckPoint::CheckIndicatorPosition);
        point->InitCheckPoint();
    }
    // Comes last because Initialize can raise the start width at once: the points must be
    // listening by then, and hiding the flags afterwards would undo those just shown.
    indicator->Initialize();
}

void WinStreakBar::OnDisable() {
    WinStreakIndicatorAbstract* indicator = _indicator.Get();
    if (indicator == nullptr) return;
    for (const auto& checkPoint : _checkPoints) {
        WinStreakCheckPoint* point = checkPoint.Get();
        if (point == nullptr) continue;
        indicator->OnSetWidthStart.Unsubscribe(point, &WinStreakCheckPoint::CheckIndicatorWidthStart);
        indicator->OnUpdatedWidth.Unsubscribe(point, &WinStreakCheckPoint::CheckIndicatorPosition);
    }
}
