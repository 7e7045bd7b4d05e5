#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// How the two handles (controls) around one anchor are tied. Free: independent. Aligned: on one line through
// the anchor, pointing apart, each keeping its own length. Mirrored: aligned and of equal length.
enum class BezierHandleMode { Free, Aligned, Mirrored };

// The opposite handle after `moved` was set, both given relative to their anchor.
inline Vector3 ConstrainOppositeHandle(BezierHandleMode mode, Vector3 moved, Vector3 opposite) {
    switch (mode) {
        case BezierHandleMode::Free:
            return opposite;
        case BezierHandleMode::Mirrored:
            return -moved;
        case BezierHandleMode::Aligned: {
            Vector3 direction = moved.Normalized();
            // A handle collapsed onto its anchor gives no direction; the opposite one stays as it is.
            if (direction == Vector3{}) return opposite;
            return direction * -opposite.Magnitude();
        }
    }
    return opposite;
}

}  // namespace engine
