#pragma once

#include "play/coins/PointOfSpline.h"

// An inner point of a path template.
class IntermediatePointOfSpline final : public PointOfSpline {
public:
    IntermediatePointOfSpline() = default;
    IntermediatePointOfSpline(const IntermediatePointOfSpline&) = default;

    // Scales the point's offset from the path's old end by the percentages (z dropped) and moves it there
    // from the new end, with SetPosition: the inner points keep their place in the path's shape wherever its
    // ends go.
    void UpdatePosition(float percentX, float percentY, engine::Vector3 oldEnd, engine::Vector3 newEnd);
};
