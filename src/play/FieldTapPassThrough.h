#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/Component.h"
#include "play/TouchSystemPlayableObject.h"

namespace engine {
class GameObject;
}

// On a screen element that covers the field while the field is lifted in front of it (the tutorial's tap
// catcher, the panels' dimmer behind an armed power-up): in the touch states listed, a press on it is meant
// for the field and reaches the tap dispatcher. In any other state the element keeps its presses.
class FieldTapPassThrough final : public engine::Component {
public:
    using TouchState = TouchSystemPlayableObject::TouchState;

    FieldTapPassThrough() = default;
    FieldTapPassThrough(std::initializer_list<TouchState> states) : _states(states) {}

    bool LetsThrough(TouchState state) const;
    // Whether a press whose topmost screen element is `over` (null: none) reaches the field now.
    static bool PressReachesField(const engine::GameObject* over);

private:
    std::vector<TouchState> _states;
};
