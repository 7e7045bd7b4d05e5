#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/popups/ProgressStarExplosion.h"
#include "ui/popups/ProsressStarState.h"
#include "ui/popups/ProsressStarStateActive.h"

// One result star of the win pop-up: unwon until Activate, then, after its delay, the won look plays with
// the star sound; the burst shows at the clip's explosion and the unwon look goes at its end.
class ProsressStar : public engine::Component {
public:
    ProsressStar() = default;
    ProsressStar(ProsressStarState* inactive, ProsressStarStateActive* active, ProgressStarExplosion* particles,
                 float delayAnimation)
        : _inactive(inactive), _active(active), _particles(particles), _delayAnimation(delayAnimation) {}

    // Subscribes the unwon look's hiding and the burst's showing to the won look's clip events.
    void OnEnable() override;
    // Removes them and stops a waiting activation.
    void OnDisable() override;

    // Unwon look shown, won look and burst hidden.
    void Init();
    void SetDelayAnimation(float seconds) { _delayAnimation = seconds; }
    float DelayAnimation() const { return _delayAnimation; }
    // Starts the activation timer.
    void Activate();
    void ResetActivation();

private:
    engine::Routine ActivateAfterDelay();

    engine::Ref<ProsressStarState> _inactive;
    engine::Ref<ProsressStarStateActive> _active;
    engine::Ref<ProgressStarExplosion> _particles;
    float _delayAnimation = 0.0f;
    engine::RoutineHandle _activation;
};
