/*
 * Compares the fill's width with this point's own distance. The start width shows the flags
 * without animation, while later widths are compared in pairs, the last one seen and the new one,
 * to find the step that crosses the point.
 */
#include "ui/winstreak/WinStreakCheckPoint.h"

#include "engine/scene/Transform.h"

void WinStreakCheckPoint::OnDisable() {
    _pastWidthIndicator = 0.0f;
}

void WinStreakCheckPoint::DefineDistance(float positionBeginX) {
    _distance = GetTransform().LocalPosition().x - positionBeginX;
}

void WinStreakCheckPoint::CheckIndicatorWidthStart(float width) {
    if (width < _distance) return;
    if (WinStreakFlags* flags = _flags.Get()) flags->EnableAllFlags();
}

void WinStreakCheckPoint::CheckIndicatorPosition(float width) {
    // A past width of 0 means none seen yet, so the first report is only recorded. With a distance
    // of 100, a step from 95 to 105 activates the point; the next, from 105 to 115, does not.
    if (_pastWidthIndicator != 0.0f) {
        if (_pastWidthIndicator < _distance && _distance <= width) {
            Activate();
        } else if (_pastWidthIndicator > _distance && _distance >= width) {
            Deactivate();
        }
    }
    _pastWidthIndicator = width;
}

void WinStreakCheckPoint::Activate() {
    if (WinStreakPoint* point = _point.Get()) point->PlayAnimationPulse();
    if (WinStreakFlags* flags = _flags.Get()) flags->PlayAnimationActivateFlags();
}

void WinStreakCheckPoint::InitCheckPoint() {
    if (WinStreakFlags* flags = _flags.Get()) flags->DisableAllFlags();
}
