/*
 * On enable, takes the follower's drawn route, moves its first point to where the object stands,
 * and launches the follower along it; without a usable route it only logs.
 */
#include "play/path/Mover.h"

#include <optional>

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Mover::OnEnable() {
    if (_fallower.Get() == nullptr) _fallower = GetComponent<Qel::QelBezierFollower>();
    Qel::QelBezierFollower* follower = _fallower.Get();
    std::optional<engine::Spline> spline;
    // GetCurrentSpline throws when the follower has no transmitter, so both places it could come
    // from, the stored reference and the follower's own object, are checked first.
    if (follower != nullptr && (follower->GetTransmitter() != nullptr ||
                                follower->GetComponent<Qel::QelSplineTransmitter>() != nullptr))
        spline = follower->GetCurrentSpline();
    if (!spline || spline->GetPointCount() == 0) {
        Log::LogOut("\t spline is NULL ");
        return;
    }
    Log::LogOut("\t spline is GOOD TO GO ");
    spline->SetPosition(0, GetTransform().Position());
    follower->LaunchTimeSingle(*spline, FlightSeconds);
    if (Qel::SplineRouteLine* route = _routeLine.Get()) route->SetSpline(*spline);
}
