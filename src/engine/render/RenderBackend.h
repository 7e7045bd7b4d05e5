#pragma once

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// Where finished frames go: a backend replays the frame's draw list (or skips it).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view Name() const = 0;
    // False when nobody will look at the frames, so drawing can be skipped.
    virtual bool WantsFrames() const { return true; }
    // Called once per rendered frame; the list (and the pictures it names) are borrowed for the call.
    virtual void Present(const DrawList& frame) = 0;
    // True when the frames are filled pixel by pixel in software (see RenderTarget::PrefersPictures).
    virtual bool FillsInSoftware() const { return false; }
    // The pixels of the last frame presented, for backends that keep them in memory; null otherwise.
    virtual const Texture* LastFrame() const { return nullptr; }
};

// Draws nothing; for tests that only run logic.
class NullBackend final : public RenderBackend {
public:
    std::string_view Name() const override { return "none"; }
    bool WantsFrames() const override { return false; }
    void Present(const DrawList&) override {}
};

}  // namespace engine
