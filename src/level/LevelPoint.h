#pragma once

#include <vector>

#include "engine/io/JsonPath.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Reading a level's points: x is the first number, y the second, the rest is ignored. A point with fewer
// than two numbers is malformed: reading it throws LevelDataError naming where it sits.
class LevelPoint {
public:
    static bool IsGiven(const std::vector<float>& point) { return !point.empty(); }
    static engine::Vector2 ToVector2(const std::vector<float>& point, const engine::JsonPath& where);
    // (x, y, 0).
    static engine::Vector3 ToVector3(const std::vector<float>& point, const engine::JsonPath& where);
};
