#pragma once

#include "app/startup/FaderUi.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Sits on the fader's cover, where its clip's events land, and hands them to the fader.
class FaderUiAnimationEvents final : public engine::Component {
public:
    // Defined with the registration of the clip methods, so whoever makes one links them in.
    FaderUiAnimationEvents();
    explicit FaderUiAnimationEvents(engine::Ref<FaderUi> fader);

    void AnimationEventOpenScene();
    void AnimationEventTappingOff();
    void AnimationEventEnded();

private:
    FaderUi& Fader() const;

    engine::Ref<FaderUi> _fader;
};
