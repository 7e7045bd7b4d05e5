/*
 * Registers three methods under their names during static initialisation and passes each call on
 * to the same-named method of the referenced fader. The component keeps no state of its own
 * besides that reference.
 */
#include "app/startup/FaderUiAnimationEvents.h"

#include <stdexcept>

#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"

namespace {

// The variable exists for the side effect of its initialiser. The strings must stay in step with
// the event names used by the clips, since renaming a method here does not rename them there.
[[maybe_unused]] const bool clipMethods = [] {
    engine::ClipMethods::Register(&FaderUiAnimationEvents::AnimationEventOpenScene,
                                  "AnimationEventOpenScene");
    engine::ClipMethods::Register(&FaderUiAnimationEvents::AnimationEventTappingOff,
                                  "AnimationEventTappingOff");
    return engine::ClipMethods::Register(&FaderUiAnimationEvents::AnimationEventEnded, "AnimationEventEnded");
}();

}  // namespace

FaderUiAnimationEvents::FaderUiAnimationEvents() = default;

FaderUiAnimationEvents::FaderUiAnimationEvents(engine::Ref<FaderUi> fader) : _fader(std::move(fader)) {}

// Resolves the reference at each call, so a missing fader shows up when a clip event arrives, as
// an exception that names the cover.
FaderUi& FaderUiAnimationEvents::Fader() const {
    FaderUi* fader = _fader.Get();
    if (fader == nullptr) throw std::logic_error("The cover \"" + GetGameObject().Name() + "\" has no fader");
    return *fader;
}

void FaderUiAnimationEvents::AnimationEventOpenScene() {
    Fader().AnimationEventOpenScene();
}

void FaderUiAnimationEvents::AnimationEventTappingOff() {
    Fader().AnimationEventTappingOff();
}

void FaderUiAnimationEvents::AnimationEventEnded() {
    Fader().AnimationEventEnded();
}
