#pragma once

#include "engine/scene/Component.h"

namespace content {

// Keeps its object (a field object's pictures) upright while the body it hangs under rolls: a booster's
// arrows then point the way its rays go, which are the world's axes.
class UprightArt : public engine::Component {
public:
    UprightArt() = default;
    UprightArt(const UprightArt&) = default;

    void LateUpdate() override;
};

}  // namespace content
