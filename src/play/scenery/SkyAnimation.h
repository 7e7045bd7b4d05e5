#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Slides its object sideways for ever: from where it is to the x of maxPosX at `speed` units a second, then
// back at the x of minPosX and on again. The two marks are read in the sky's parent's frame, so the sky
// slides the same way under a moving parent.
class SkyAnimation : public engine::Component {
public:
    SkyAnimation() = default;
    SkyAnimation(const SkyAnimation&) = default;

    void Start() override { Slide(); }

    // Editor-set fields.
    engine::Ref<engine::GameObject> minPosX;
    engine::Ref<engine::GameObject> maxPosX;
    float speed = 10.0f;

private:
    void Slide();
    // A mark's x in the frame of the sky's parent.
    float MarkX(const engine::GameObject& mark) const;
};
