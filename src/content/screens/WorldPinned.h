#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// Keeps a world object that sits inside a screen (whose canvas moves its children) at one world point.
class WorldPinned : public engine::Component {
public:
    WorldPinned() = default;
    explicit WorldPinned(engine::Vector3 position) : _position(position) {}
    WorldPinned(const WorldPinned&) = default;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vector3 _position{};
};
