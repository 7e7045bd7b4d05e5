#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Sizes its own rectangle to what its content asks for (its layout group's children, its text, its
// sprite), on each axis it is told to: a scroll view's content grows with its list this way.
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode fit) { _horizontalFit = fit; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode fit) { _verticalFit = fit; }

    bool ControlsChildren() const override { return false; }
    void SetLayout() override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
