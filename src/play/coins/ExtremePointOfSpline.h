#pragma once

#include "play/coins/PointOfSpline.h"

// The first or the last point of a path template.
class ExtremePointOfSpline final : public PointOfSpline {
public:
    ExtremePointOfSpline() = default;
    ExtremePointOfSpline(const ExtremePointOfSpline&) = default;
};
