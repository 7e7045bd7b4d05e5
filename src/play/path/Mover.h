#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/SplineRouteLine.h"

// A test piece: when enabled it sends its object along the route drawn on its follower, starting where the
// object stands, in three seconds, and shows the route.
class Mover : public engine::Component {
public:
    static constexpr float FlightSeconds = 3.0f;

    void OnEnable() override;

    Qel::QelBezierFollower* GetFollower() const { return _fallower.Get(); }
    void SetFollower(Qel::QelBezierFollower* follower) { _fallower = follower; }
    Qel::SplineRouteLine* GetRouteLine() const { return _routeLine.Get(); }
    void SetRouteLine(Qel::SplineRouteLine* routeLine) { _routeLine = routeLine; }

private:
    engine::Ref<Qel::SplineRouteLine> _routeLine;
    engine::Ref<Qel::QelBezierFollower> _fallower;
};
