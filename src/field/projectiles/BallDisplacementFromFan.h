#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// The fan's mover, added to a ball: slides the ball in a straight line to its new place in 0.5 s of frame
// time and then removes itself. The share of the way is kept as an exact decimal (in billionths), so the
// frames of a steady frame rate add up to the whole way without a float's drift.
class BallDisplacementFromFan : public engine::Component {
public:
    BallDisplacementFromFan() = default;
    BallDisplacementFromFan(const BallDisplacementFromFan&) = default;

    void StartDisplacement(engine::Vector3 endPosition);
    void Update() override;
    // A ball that leaves the field mid-way is not moved again when it is handed out later.
    void OnDisable() override;
    void DestroyThisComponent();

    engine::Vector3 StartPosition() const { return _startPosition; }
    void SetStartPosition(engine::Vector3 position) { _startPosition = position; }
    engine::Vector3 EndPosition() const { return _endPosition; }
    void SetEndPosition(engine::Vector3 position) { _endPosition = position; }
    // The share of the way done, 0 to 1.
    double CoefficientDisplacement() const;
    void SetCoefficientDisplacement(double share);
    bool DisplacementStarted() const { return _displacementStarted; }

private:
    static constexpr std::int64_t Whole = 1'000'000'000;

    engine::Vector3 _startPosition{};
    engine::Vector3 _endPosition{};
    std::int64_t _coefficientDisplacement = 0;  // billionths of the way
    bool _displacementStarted = false;
    bool _removing = false;
};
