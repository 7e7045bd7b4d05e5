/*
 * Builds the tutorial's keyframe clips and trigger-driven state machines in code. Two helpers make
 * the scaling clips: Scale runs once from one size to another, and Beat loops out from size 1 and
 * back. Each public function builds its result on the first call, in a function-local static, and
 * later calls hand out the same shared clips or controller. They are therefore shared by every
 * object that plays them and are returned as const.
 */
#include "content/screens/TutorialAnimations.h"

#include <string>

namespace content {

namespace {

using Mode = engine::AnimatorConditionMode;

constexpr float PanelSeconds = 0.3f;

// Scales the object's x and y from one value to another.
std::shared_ptr<engine::AnimationClip> Scale(const std::string& name, float from, float to, float seconds,
                                             engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
    // Only x and y get a curve, so z keeps whatever scale the object has.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis, engine::AnimationCurve::EaseInOut(0.0f, from, seconds, to));
    clip->SetLength(seconds);
    return clip;
}

// A looping beat: x and y scale from 1 out to the given sizes and back within `seconds`.
std::shared_ptr<engine::AnimationClip> Beat(const std::string& name, float x, float y, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
    const float peaks[] = {x, y};
    const char* axes[] = {"localScale.x", "localScale.y"};
    // The first and last keys are both 1, so the loop restarts without a jump. Beat("Hand Row",
    // 1.6f, 0.9f, 1.0f) widens x to 1.6 while y drops to 0.9 at 0.5 s, and both are back at 1 at 1
    // s.
    for (int i = 0; i < 2; ++i) {
        engine::AnimationCurve curve;
        curve.AddKey(0.0f, 1.0f);
        curve.AddKey(seconds * 0.5f, peaks[i]);
        curve.AddKey(seconds, 1.0f);
        clip->SetCurve("", axes[i], curve);
    }
    clip->SetLength(seconds);
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> TutorialPanelController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddParameter("Appear", engine::AnimatorParameterType::Trigger);
        built->AddParameter("Dissapear", engine::AnimatorParameterType::Trigger);
        built->AddState({"Appear", Scale("Tutorial Panel Appear", 0.0f, 1.0f, PanelSeconds)});
        auto away = Scale("Tutorial Panel Dissapear", 1.0f, 0.0f, PanelSeconds);
        // The event sits at the clip's full length, 0.3 s, when the scale has reached 0, so its
        // receiver acts on a panel that has already shrunk away.
        away->AddEvent({PanelSeconds, "OnTutorialAnimationEventClose"});
        built->AddState({"Dissapear", away});
        built->AddTransition({"", "Dissapear", {{Mode::If, "Dissapear"}}});
        built->AddTransition({"", "Appear", {{Mode::If, "Appear"}}});
        return built;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> TutorialHandController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {"Default", "Row", "Cross"})
            built->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        // Nothing marks a default state in the calls themselves; both controllers add the state
        // that the header calls the default first, so keep that order.
        built->AddState({"Refresh", Beat("Hand Refresh", 1.2f, 1.2f, 0.8f), 1.0f, true});
        built->AddState({"Default", Beat("Hand Default", 0.85f, 0.85f, 0.8f), 1.0f, true});
        built->AddState({"Row", Beat("Hand Row", 1.6f, 0.9f, 1.0f), 1.0f, true});
        built->AddState({"Cross", Beat("Hand Cross", 1.4f, 1.4f, 1.0f), 1.0f, true});
        // No parameter or transition leads to this state or to "Refresh", so a trigger cannot
        // reach either of them.
        built->AddState({"Dissapear", Scale("Hand Dissapear", 1.0f, 0.0f, PanelSeconds)});
        for (const char* trigger : {"Default", "Row", "Cross"})
            built->AddTransition({"", trigger, {{Mode::If, trigger}}});
        return built;
    }();
    return controller;
}

std::vector<std::shared_ptr<const engine::AnimationClip>> TutorialArrowClips() {
    static const std::vector<std::shared_ptr<const engine::AnimationClip>> clips = [] {
        auto bob = std::make_shared<engine::AnimationClip>("Arrow Bob", engine::WrapMode::Loop);
        engine::AnimationCurve curve;
        curve.AddKey(0.0f, 0.0f);
        curve.AddKey(0.4f, 30.0f);
        curve.AddKey(0.8f, 0.0f);
        bob->SetCurve("", "localPosition.y", curve);
        bob->SetLength(0.8f);
        // The order matters: BuildArrow copies the clips to the hint in this sequence and takes
        // the front one as the animation's own clip.
        return std::vector<std::shared_ptr<const engine::AnimationClip>>{
            Scale("Arrow Appear", 0.0f, 1.0f, PanelSeconds), bob,
            Scale("Arrow Go", 1.0f, 0.0f, PanelSeconds)};
    }();
    return clips;
}

std::shared_ptr<const engine::AnimationClip> IconsAppearClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip =
        Scale("AppearTutorial", 0.0f, 1.0f, PanelSeconds);
    return clip;
}

std::shared_ptr<const engine::AnimationClip> IconsDissapearClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip =
        Scale("DissapearTutorial", 1.0f, 0.0f, PanelSeconds);
    return clip;
}

}  // namespace content
