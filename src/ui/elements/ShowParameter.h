#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The boolean "Show" of the animators that show and hide screen elements (layouts, backgrounds, the
// dimmer). A missing animator is a wiring fault: it throws, naming the element's object, which ends the
// caller's callback.
struct ShowParameter {
    static constexpr const char* Name = "Show";

    static engine::Animator& Require(const engine::Ref<engine::Animator>& animator,
                                     const engine::GameObject& owner);
    static void Set(const engine::Ref<engine::Animator>& animator, const engine::GameObject& owner,
                    bool show);
    static bool Get(const engine::Ref<engine::Animator>& animator, const engine::GameObject& owner);
};
