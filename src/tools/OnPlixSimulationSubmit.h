#pragma once

#include <memory>
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "tools/QuestionnaireAnswers.h"

// The questionnaire form. The answer buttons set the answers (a later choice replaces an earlier one);
// Submit needs the first three, plays the closing clip and raises the submitted flag (stored and saved). The
// answers themselves are neither stored nor sent. The clip's event at its end (AnimationEventDisableObject)
// deactivates the form; the screen's content stays.
class OnPlixSimulationSubmit : public engine::Component {
public:
    OnPlixSimulationSubmit() = default;
    // The animation sits on the form's own object, so the clip's event reaches the form.
    OnPlixSimulationSubmit(engine::Animation* animation,
                           std::shared_ptr<const engine::AnimationClip> disableClip);

    void FirstAnswerYes() { _answer1 = ::Answer1::Yes; }
    void FirstAnswerNo() { _answer1 = ::Answer1::No; }
    void SecondAnswerYes() { _answer2 = ::Answer2::Yes; }
    void SecondAnswerHalfYes() { _answer2 = ::Answer2::HalfYes; }
    void SecondAnswerHalfNo() { _answer2 = ::Answer2::HalfNo; }
    void SecondAnswerNo() { _answer2 = ::Answer2::No; }
    void ThirdAnswerYes() { _answer3 = ::Answer3::Yes; }
    void ThirdAnswerHalf() { _answer3 = ::Answer3::Half; }
    void ThirdAnswerNo() { _answer3 = ::Answer3::No; }
    void FourthAnswerYes() { _answer4 = ::Answer4::Yes; }
    void FourthAnswerHalf() { _answer4 = ::Answer4::Half; }
    void FourthAnswerNo() { _answer4 = ::Answer4::No; }

    // Nothing (no message, the form stays) while any of the first three answers is missing. Throws, before
    // changing anything, when the animation or its clip is missing.
    void Submit();
    void AnimationEventDisableObject();

    ::Answer1 Answer1() const { return _answer1; }
    ::Answer2 Answer2() const { return _answer2; }
    ::Answer3 Answer3() const { return _answer3; }
    ::Answer4 Answer4() const { return _answer4; }

private:
    engine::Ref<engine::Animation> _animation;
    std::shared_ptr<const engine::AnimationClip> _disableClip;
    ::Answer1 _answer1 = ::Answer1::None;
    ::Answer2 _answer2 = ::Answer2::None;
    ::Answer3 _answer3 = ::Answer3::None;
    ::Answer4 _answer4 = ::Answer4::None;
};
