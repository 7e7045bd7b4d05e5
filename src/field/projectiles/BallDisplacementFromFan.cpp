/*
 * Moves a ball between two fixed points by a share that grows with frame time. StartDisplacement
 * records both ends and arms Update, which does nothing before that. Reaching the end and being
 * disabled both lead to DestroyThisComponent.
 */
#include "field/projectiles/BallDisplacementFromFan.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

void BallDisplacementFromFan::StartDisplacement(engine::Vector3 endPosition) {
    _startPosition = GetTransform().Position();
    _endPosition = endPosition;
    _displacementStarted = true;
}

double BallDisplacementFromFan::CoefficientDisplacement() const {
    return static_cast<double>(_coefficientDisplacement) / static_cast<double>(Whole);
}

void BallDisplacementFromFan::SetCoefficientDisplacement(double share) {
    _coefficientDisplacement = std::clamp<std::int64_t>(std::llround(share * Whole), 0, Whole);
}

void BallDisplacementFromFan::Update() {
    if (!_displacementStarted) return;
    // The frame time as a decimal of the float's own digits, doubled: the whole way takes 0.5 s.
    const std::int64_t step = 2 * std::llround(static_cast<double>(engine::Time::DeltaTime()) * Whole);
    // At a frame time of 0.02 s the step is 40,000,000 billionths, so 25 frames reach the whole;
    // the cap keeps a long frame from overshooting.
    _coefficientDisplacement = std::min(Whole, _coefficientDisplacement + step);
    if (_coefficientDisplacement == Whole) {
        // The end point is set directly, so float rounding in the blend below cannot leave the
        // ball slightly off.
        GetTransform().SetPosition(_endPosition);
        _displacementStarted = false;
        DestroyThisComponent();
        return;
    }
    const float share = static_cast<float>(CoefficientDisplacement());
    GetTransform().SetPosition(_startPosition + (_endPosition - _startPosition) * share);
}

void BallDisplacementFromFan::OnDisable() {
    _displacementStarted = false;
    // Going away with the object or the application: nothing to remove.
    if (IsDestroyed() || GetGameObject().IsBeingDestroyed() || engine::Application::IsQuitting()) return;
    DestroyThisComponent();
}

void BallDisplacementFromFan::DestroyThisComponent() {
    // Finishing and being disabled can both ask for removal; the flag lets Destroy run once.
    if (_removing) return;
    _removing = true;
    engine::Destroy(*this);
}
