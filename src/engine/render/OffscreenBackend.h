#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/SurfaceRenderer.h"

namespace engine {

// Draws every frame into memory with SDL's software renderer and keeps it there, for screenshots and tests
// that read pixels.
class OffscreenBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "offscreen"; }
    bool FillsInSoftware() const override { return true; }
    void Present(const DrawList& frame) override {
        _surface.Draw(frame);
        ++_framesPresented;
    }
    const Texture* LastFrame() const override { return _framesPresented > 0 ? &_surface.Pixels() : nullptr; }
    long FramesPresented() const { return _framesPresented; }

private:
    SurfaceRenderer _surface;
    long _framesPresented = 0;
};

}  // namespace engine
