#pragma once

#include "engine/path/Spline.h"
#include "engine/scene/Component.h"

namespace Qel {

// Shows a spline: the line renderer on the same object (added when missing) draws it sampled, in the
// object's space. Diagnostics and test routes use it to show where a follower flies.
class SplineRouteLine : public engine::Component {
public:
    static constexpr int SamplesPerSegment = 16;

    const engine::Spline& Spline() const { return _spline; }
    // Keeps a copy of the spline and redraws the line.
    void SetSpline(const engine::Spline& spline);

private:
    engine::Spline _spline;
};

}  // namespace Qel
