/*
 * Turns a level's number lists into vectors; ToVector3 goes through ToVector2, so both refuse a
 * short point alike.
 */
#include "level/LevelPoint.h"

#include <string>

#include "level/LevelDataError.h"

engine::Vector2 LevelPoint::ToVector2(const std::vector<float>& point, const engine::JsonPath& where) {
    // The size is 0 or 1 in this branch, hence the singular "number": [4] reports "the point has 1
    // number".
    if (point.size() < 2) {
        throw LevelDataError(where.ToString(), point.empty()
                                                   ? std::string("the point is missing")
                                                   : "the point has " + std::to_string(point.size()) +
                                                         " number, it needs x and y");
    }
    return {point[0], point[1]};
}

engine::Vector3 LevelPoint::ToVector3(const std::vector<float>& point, const engine::JsonPath& where) {
    const engine::Vector2 xy = ToVector2(point, where);
    return {xy.x, xy.y, 0.0f};
}
