#include "play/path/SplineRouteLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace Qel {

void SplineRouteLine::SetSpline(const engine::Spline& spline) {
    _spline = spline;
    auto* line = GetComponent<engine::LineRenderer>();
    if (line == nullptr) line = &GetGameObject().AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetLoop(false);  // a closed spline's samples already end where they began
    line->SetPositions(_spline.Sample(SamplesPerSegment));
}

}  // namespace Qel
