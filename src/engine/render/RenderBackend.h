#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Where finished frames go. The frame itself is drawn in software; a backend only shows it (or not).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view Name() const = 0;
    // False when nobody will look at the frames, so drawing can be skipped.
    virtual bool WantsFrames() const { return true; }
    // Called once per rendered frame with the finished picture; the frame is borrowed for the call.
    virtual void Present(const Texture& frame) = 0;
};

// Draws nothing; for tests that only run logic.
class NullBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "none"; }
    bool WantsFrames() const override { return false; }
    void Present(const Texture&) override {}
};

// Draws every frame into memory and keeps it there, for screenshots and tests that read pixels.
class OffscreenBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "offscreen"; }
    void Present(const Texture&) override { ++_framesPresented; }
    long FramesPresented() const { return _framesPresented; }

private:
    long _framesPresented = 0;
};

}  // namespace engine
