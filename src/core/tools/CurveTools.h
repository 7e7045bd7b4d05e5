#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <vector>

// Speed curves as per-step areas, and spline copies.
//
// A curve is anything with `float Evaluate(float time) const` (an animation curve) or a callable
// float(float). A spline offers the point-list operations of spline-shaped ground: Clear, IsOpenEnded,
// SetIsOpenEnded, GetPointCount, GetPosition, InsertPointAt, Get/SetTangentMode, Get/SetLeftTangent and
// Get/SetRightTangent, each by point index.
class CurveTools {
public:
    // n = 1 / dt (in float, truncated) cells; cell k = curve(tau) x dt with tau accumulated by adding dt in
    // float; `totalArea` = their sum. Throws std::invalid_argument for a step that is not above zero or so
    // small that the cells could not be held.
    template <class Curve>
    static std::vector<float> GetDiscretizedCurve(float& totalArea, float dt,
                                                  const Curve& curveToDiscretize) {
        const int cells = CellCount(dt);
        std::vector<float> area(static_cast<std::size_t>(cells));
        totalArea = 0.0f;
        float tau = 0.0f;
        for (int k = 0; k < cells; ++k) {
            const float cell = ValueAt(curveToDiscretize, tau) * dt;
            area[static_cast<std::size_t>(k)] = cell;
            totalArea += cell;
            tau += dt;
        }
        return area;
    }

    // The area passed at normalised time t: `totalArea` from t = 1 on; otherwise the cells before
    // i = trunc((n - 1) x t) plus cell i + 1 times the fraction, never below 0. A t below 0 counts as 0.
    // Throws std::invalid_argument for fewer than two cells when t < 1.
    static float GetDiscretizedArrayPassedArea(float t, std::span<const float> areaArray, float totalArea);

    // The sum of the first `iteration` entries (0 for 0 or less).
    static float GetCurveAreaArrayUntill(std::span<const float> array, int iteration);

    // Makes `splineToCopyIn` a copy of `splineToCopyFrom`: open-ended flag, then every point with its
    // position, tangent mode and tangents. Copying a spline onto itself leaves it as it is.
    template <class Spline>
    static void GetSplineClone(Spline& splineToCopyIn, const Spline& splineToCopyFrom) {
        if (&splineToCopyIn == &splineToCopyFrom) return;
        splineToCopyIn.Clear();
        splineToCopyIn.SetIsOpenEnded(splineToCopyFrom.IsOpenEnded());
        for (int i = 0; i < splineToCopyFrom.GetPointCount(); ++i) {
            splineToCopyIn.InsertPointAt(i, splineToCopyFrom.GetPosition(i));
            splineToCopyIn.SetTangentMode(i, splineToCopyFrom.GetTangentMode(i));
            splineToCopyIn.SetLeftTangent(i, splineToCopyFrom.GetLeftTangent(i));
            splineToCopyIn.SetRightTangent(i, splineToCopyFrom.GetRightTangent(i));
        }
    }

    // Moves keys outside [minFrame, maxFrame] to the nearer end and clamps key values into
    // [minValue, maxValue]. The curve offers `Keys()` and `SetKeys(keys)`, keys with `time` and `value`.
    template <class Curve>
    static void LimitAnimCurveKeyframeMinMaxThings(Curve& curve, float minFrame, float maxFrame,
                                                   float minValue, float maxValue) {
        auto keys = curve.Keys();
        for (auto& key : keys) {
            key.time = std::clamp(key.time, minFrame, maxFrame);
            key.value = std::clamp(key.value, minValue, maxValue);
        }
        curve.SetKeys(std::move(keys));
    }

private:
    static int CellCount(float dt);

    template <class Curve>
    static float ValueAt(const Curve& curve, float time) {
        if constexpr (std::invocable<const Curve&, float>) {
            return static_cast<float>(curve(time));
        } else {
            return curve.Evaluate(time);
        }
    }
};
