/*
 * Keeps the spline's points in one vector, with every indexed access going through a range check.
 */
#include "level/LevelSpline.h"

#include <stdexcept>
#include <string>

void LevelSpline::InsertPointAt(int index, engine::Vector3 position) {
    // index equal to the count is allowed and appends.
    if (index < 0 || index > GetPointCount()) {
        throw std::out_of_range("LevelSpline: cannot insert at " + std::to_string(index));
    }
    _points.insert(_points.begin() + index, Point{position, {}, {}, TangentMode::Linear});
}

LevelSpline::Point& LevelSpline::At(int index) {
    if (index < 0 || index >= GetPointCount()) {
        throw std::out_of_range("LevelSpline: no point " + std::to_string(index));
    }
    return _points[static_cast<std::size_t>(index)];
}

const LevelSpline::Point& LevelSpline::At(int index) const {
    // The cast only shares the range check; the point is returned as const.
    return const_cast<LevelSpline*>(this)->At(index);
}
