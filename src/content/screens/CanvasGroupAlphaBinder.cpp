/*
 * Connects animation clips to CanvasGroup: a curve on "canvasGroup.alpha" gets a setter that
 * writes the group's alpha, and the binder has to be registered before such a clip can find it.
 */
#include "content/screens/CanvasGroupAlphaBinder.h"

#include <memory>

#include "engine/anim/AnimationBindings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace content {

void CanvasGroupAlphaBinder::Register() {
    [[maybe_unused]] static const bool registered = [] {
        engine::AnimationBindings::Register("canvasGroup", std::make_shared<CanvasGroupAlphaBinder>());
        return true;
    }();
}

engine::PropertyBinder::FloatSetter CanvasGroupAlphaBinder::BindFloat(engine::GameObject& target,
                                                                      std::string_view channel) const {
    auto* group = target.GetComponent<engine::CanvasGroup>();
    if (group == nullptr || channel != "alpha") return {};
    // Holds a Ref, not a pointer, so a clip still running after the group is gone writes nothing.
    return [ref = engine::Ref<engine::CanvasGroup>(group)](float alpha) {
        if (engine::CanvasGroup* alive = ref.Get()) alive->SetAlpha(alpha);
    };
}

}  // namespace content
