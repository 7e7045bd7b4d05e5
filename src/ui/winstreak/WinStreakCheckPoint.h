#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/winstreak/WinStreakFlags.h"
#include "ui/winstreak/WinStreakPoint.h"

// A stop of the win-streak bar, `Distance` units right of where the fill begins. It watches the fill's
// width: covered from the start, its flags show at once; passed on the way up, it pulses and raises them.
class WinStreakCheckPoint : public engine::Component {
public:
    WinStreakCheckPoint() = default;
    WinStreakCheckPoint(WinStreakPoint* point, WinStreakFlags* flags) : _point(point), _flags(flags) {}

    // Forgets the width seen last.
    void OnDisable() override;

    void DefineDistance(float positionBeginX);
    void CheckIndicatorWidthStart(float width);
    void CheckIndicatorPosition(float width);
    void Activate();
    void Deactivate() {}
    void InitCheckPoint();

    float Distance() const { return _distance; }
    float PastWidthIndicator() const { return _pastWidthIndicator; }

private:
    engine::Ref<WinStreakPoint> _point;
    engine::Ref<WinStreakFlags> _flags;
    float _distance = 0.0f;
    float _pastWidthIndicator = 0.0f;
};
