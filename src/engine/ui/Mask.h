#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips everything below its object to the object's rectangle (its bounding box on screen), for drawing and
// for pointer raycasts; a scroll view's viewport carries one. The object's own graphic, when it has one, is
// drawn unless ShowMaskGraphic is off (it still takes raycasts then).
class Mask final : public Component {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine
