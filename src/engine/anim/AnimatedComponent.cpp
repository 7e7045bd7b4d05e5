/*
 * Ties a clip player to the AnimationSystem, to event delivery and to the binding that writes
 * poses. Enabling registers the player before its hook runs, and disabling unregisters it first.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"

namespace engine {

AnimatedComponent::AnimatedComponent(const AnimatedComponent& other) : Component(other) {}

void AnimatedComponent::OnEnable() {
    AnimationSystem::Require().Register(*this);
    // Bind afresh: a pooled or re-activated object may have changed its tree since.
    _binding.Clear();
    OnPlayerEnabled();
}

void AnimatedComponent::OnDisable() {
    // Current rather than Require: the system may already be gone when a player is disabled.
    if (AnimationSystem* system = AnimationSystem::Current()) system->Unregister(*this);
    OnPlayerDisabled();
}

ClipPlayhead::EventSink AnimatedComponent::EventsOf(const ClipPlayhead& playhead) {
    Ref<Component> self(this);
    // The sink keeps a reference to the playhead, which must outlive it. The handle is tested
    // again after delivery because an event handler can destroy this component.
    return [this, self, &playhead](const AnimationEvent& event) {
        if (!self) return false;
        if (const auto& clip = playhead.Clip()) ClipMethods::Deliver(GetGameObject(), *clip, event);
        return self && IsActiveAndEnabled();
    };
}

void AnimatedComponent::ShowPose(const ClipPlayhead& playhead) {
    const auto& clip = playhead.Clip();
    if (!clip) return;
    if (!_binding.IsBoundTo(clip.get(), &GetGameObject())) _binding.Bind(GetGameObject(), clip);
    _binding.Apply(playhead.SampleTime());
}

}  // namespace engine
