#pragma once

#include "ui/popups/ProsressStarState.h"
#include "ui/widgets/InstanceEvent.h"

// The won look of a result star. Its clip calls PlayExplosion (the particles burst) and EndAnimation (the
// clip is over, the unwon look can go).
class ProsressStarStateActive : public ProsressStarState {
public:
    using ProsressStarState::ProsressStarState;

    InstanceEvent<> OnPlayExplosion;
    InstanceEvent<> OnEndAnimation;

    void PlayExplosion() {
        if (OnPlayExplosion.HasSubscribers()) OnPlayExplosion.Raise();
    }
    void EndAnimation() {
        if (OnEndAnimation.HasSubscribers()) OnEndAnimation.Raise();
    }
};
