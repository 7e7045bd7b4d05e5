#pragma once

#include <memory>

class BallAnimationDataHolder;

namespace content {

// The ball animation table: appearance, idle, the two hint pulses and the destruction, each animating the
// ball's sprite parent "Sprites".
class BallAnimations {
public:
    static std::shared_ptr<const BallAnimationDataHolder> Make();
};

}  // namespace content
