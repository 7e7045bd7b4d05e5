#pragma once

namespace engine {

// A component that sets sizes or positions of screen elements: its own (a fitter) or its children's (a
// layout group). Canvases call every enabled one, parents before children, fitters before groups on the same
// object, each time before they draw or take a pointer.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual bool ControlsChildren() const = 0;
    virtual void SetLayout() = 0;
};

}  // namespace engine
