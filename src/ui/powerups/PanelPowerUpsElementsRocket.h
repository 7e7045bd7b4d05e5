#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/path/Spline.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/path/QelBezierFollower.h"

// One rocket of the rockets power-up (a pooled object of kinds RocketFirst to RocketThird): flies its flight
// points in 1.4 s, then leaves the field and reports its arrival.
class PanelPowerUpsElementsRocket final : public engine::Component {
public:
    static constexpr float FlightSeconds = 1.4f;

    PanelPowerUpsElementsRocket() = default;
    PanelPowerUpsElementsRocket(const PanelPowerUpsElementsRocket&) = default;

    // Takes the follower's route as the rocket's spline.
    void Awake() override;
    // Point i becomes vertex i of the spline. A spline of another size is made to fit the points, which are
    // the whole route.
    void Launch(const std::vector<engine::Vector3>& points);
    void SetPositionForVertex(int index, engine::Vector3 position);
    // The flight's end: the rocket leaves the field as its own kind, then the arrival is raised.
    void TargetAchieved();

    const engine::Spline& GetSpline() const { return spline; }

    // Editor-set.
    engine::Ref<Qel::QelBezierFollower> _follower;

private:
    engine::Spline spline;
};
