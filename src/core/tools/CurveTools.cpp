#include "core/tools/CurveTools.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Far beyond any speed curve of the game (500 cells with the defaults); keeps a bad step from asking for
// gigabytes.
constexpr float kMaxCells = 10'000'000.0f;

}  // namespace

int CurveTools::CellCount(float dt) {
    if (!(dt > 0.0f)) {
        throw std::invalid_argument("CurveTools.GetDiscretizedCurve: the step must be above zero, not " +
                                    std::to_string(dt));
    }
    const float cells = std::trunc(1.0f / dt);
    if (!(cells <= kMaxCells)) {
        throw std::invalid_argument("CurveTools.GetDiscretizedCurve: the step " + std::to_string(dt) +
                                    " gives too many cells");
    }
    return static_cast<int>(cells);
}

float CurveTools::GetDiscretizedArrayPassedArea(float t, std::span<const float> areaArray, float totalArea) {
    if (t >= 1.0f) return totalArea;
    if (areaArray.size() < 2) {
        throw std::invalid_argument(
            "CurveTools.GetDiscretizedArrayPassedArea: needs at least two cells, got " +
            std::to_string(areaArray.size()));
    }
    if (!(t > 0.0f)) t = 0.0f;  // also NaN
    const float x = static_cast<float>(areaArray.size() - 1) * t;
    // Float rounding may lift x to n - 1 for t just below 1; keep cell i + 1 inside the array.
    const int i = std::min(static_cast<int>(x), static_cast<int>(areaArray.size()) - 2);
    const float fraction = static_cast<float>(static_cast<double>(x) - static_cast<double>(i));
    const float area =
        GetCurveAreaArrayUntill(areaArray, i) + areaArray[static_cast<std::size_t>(i) + 1] * fraction;
    return std::max(area, 0.0f);
}

float CurveTools::GetCurveAreaArrayUntill(std::span<const float> array, int iteration) {
    float sum = 0.0f;
    const std::size_t count =
        iteration <= 0 ? 0 : std::min(array.size(), static_cast<std::size_t>(iteration));
    for (std::size_t k = 0; k < count; ++k) sum += array[k];
    return sum;
}
