#pragma once

#include "engine/math/Vector3.h"
#include "engine/path/BezierHandleMode.h"
#include "engine/scene/Component.h"

namespace engine {

// A point of a BezierSpline: its object's position is the anchor; the preceding and following handles are
// kept in the point's local space (so they turn and scale with it). Setting one handle applies the handle
// mode to the other: mirrored mirrors it, aligned turns it opposite keeping its length, free leaves it.
class BezierPoint final : public Component {
public:
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Vector3 PrecedingControlPointLocalPosition() const { return _preceding; }
    void SetPrecedingControlPointLocalPosition(Vector3 local);
    Vector3 FollowingControlPointLocalPosition() const { return _following; }
    void SetFollowingControlPointLocalPosition(Vector3 local);
    // The same handles in world space.
    Vector3 PrecedingControlPointPosition() const;
    void SetPrecedingControlPointPosition(Vector3 world);
    Vector3 FollowingControlPointPosition() const;
    void SetFollowingControlPointPosition(Vector3 world);

    BezierHandleMode HandleMode() const { return _mode; }
    // Applies the new mode at once, the preceding handle leading.
    void SetHandleMode(BezierHandleMode mode);

private:
    Vector3 _preceding{-1.0f, 0.0f, 0.0f};
    Vector3 _following{1.0f, 0.0f, 0.0f};
    BezierHandleMode _mode = BezierHandleMode::Mirrored;
};

}  // namespace engine
