#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Keeps its rectangle on the part of the screen free of notches and rounded corners (Screen::SafeArea),
// by setting its anchors to the safe area and its offsets to zero. Meant for a full-screen child of a root
// canvas; it follows changes of the screen or the safe area when its canvas next lays out.
class SafeAreaFitter final : public Component, public ILayoutController {
public:
    struct Anchors {
        Vector2 min;
        Vector2 max;
        bool operator==(const Anchors&) const = default;
    };
    // The safe area as fractions of the screen (0 at the left or bottom edge, 1 at the right or top edge).
    static Anchors SafeAreaAnchors();

    bool ControlsChildren() const override { return false; }
    void SetLayout() override;
    void OnEnable() override { SetLayout(); }
};

}  // namespace engine
