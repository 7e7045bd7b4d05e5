#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/winstreak/WinStreakCheckPoint.h"
#include "ui/winstreak/WinStreakIndicatorAbstract.h"

// The win-streak bar: a fill and its check points, siblings under the bar. The distances from the fill's
// start to the points are measured once, when the bar is created; each time it shows, the flags are hidden,
// the points listen to the fill and the fill starts again from the player's streak.
class WinStreakBar : public engine::Component {
public:
    WinStreakBar() = default;
    WinStreakBar(WinStreakIndicatorAbstract* indicator,
                 std::vector<engine::Ref<WinStreakCheckPoint>> checkPoints)
        : _indicator(indicator), _checkPoints(std::move(checkPoints)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<WinStreakIndicatorAbstract> _indicator;
    std::vector<engine::Ref<WinStreakCheckPoint>> _checkPoints;
};
