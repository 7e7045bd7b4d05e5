/*
 * Reads and writes one animator flag, with Require as the shared check for a missing animator. The
 * owner serves only to name the object in the error.
 */
#include "ui/elements/ShowParameter.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

engine::Animator& ShowParameter::Require(const engine::Ref<engine::Animator>& animator,
                                         const engine::GameObject& owner) {
    engine::Animator* found = animator.Get();
    if (found == nullptr)
        throw std::logic_error("\"" + owner.Name() + "\" has no animator to show or hide it");
    return *found;
}

void ShowParameter::Set(const engine::Ref<engine::Animator>& animator, const engine::GameObject& owner,
                        bool show) {
    Require(animator, owner).SetBool(Name, show);
}

bool ShowParameter::Get(const engine::Ref<engine::Animator>& animator, const engine::GameObject& owner) {
    // Tells which state was last asked for, not whether the clip has finished playing.
    return Require(animator, owner).GetBool(Name);
}
