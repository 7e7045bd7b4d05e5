/*
 * Closes the answered form in two steps: Submit starts the closing clip and raises the submitted
 * flag at once, and the clip's event later deactivates the form's object.
 */
#include "tools/OnPlixSimulationSubmit.h"

#include <stdexcept>
#include <utility>

#include "core/events/EventsHolderPlayerData.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"

namespace {

// Exists to run the registration during static initialization; nothing reads the variable, hence
// the attribute.
[[maybe_unused]] const bool clipMethods = engine::ClipMethods::Register(
    &OnPlixSimulationSubmit::AnimationEventDisableObject, "AnimationEventDisableObject");

}  // namespace

OnPlixSimulationSubmit::OnPlixSimulationSubmit(engine::Animation* animation,
                                               std::shared_ptr<const engine::AnimationClip> disableClip)
    : _animation(animation), _disableClip(std::move(disableClip)) {}

void OnPlixSimulationSubmit::Submit() {
    // The fourth answer is not checked: Yes, HalfNo, Yes with the fourth still None goes through.
    if (_answer1 == ::Answer1::None || _answer2 == ::Answer2::None || _answer3 == ::Answer3::None) return;
    engine::Animation* animation = _animation.Get();
    if (animation == nullptr || !_disableClip) {
        throw std::logic_error("The questionnaire form on \"" + GetGameObject().Name() +
                               "\" has no closing animation");
    }
    animation->SetClip(_disableClip);
    animation->Play();
    EventsHolderPlayerData::OnPlixPlixLevelsQuestionnaire(true);
}

void OnPlixSimulationSubmit::AnimationEventDisableObject() {
    GetGameObject().SetActive(false);
}
