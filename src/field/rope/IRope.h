#pragma once

namespace engine {
class LineRenderer;
}
class IRopeData;

// A physical rope that can be built from data and cut.
class IRope {
public:
    virtual ~IRope() = default;

    // The drawn line; null until a construction made it.
    virtual engine::LineRenderer* LineRenderer() const = 0;
    // Cuts the rope after `delay` seconds.
    virtual void Cut(float delay) = 0;
    // Builds the rope from scratch at the end of this frame; the data is copied.
    virtual void Construct(const IRopeData& ropeData) = 0;
};
