/*
 * Builds the show/hide animator controllers and one closing clip from eased curves over a canvas
 * group's alpha and the local scale. ShowHide joins three states into a controller, taking its
 * clips from Fade and Hold, and the public functions choose the hidden scale and the end events.
 * Each public function builds its result on the first call and keeps it in a local static, so its
 * callers share one constant object.
 */
#include "content/screens/LayoutAnimations.h"

#include <string>

#include "content/screens/CanvasGroupAlphaBinder.h"
#include "ui/elements/ShowParameter.h"

namespace content {

namespace {

constexpr float ShowSeconds = 0.25f;
constexpr float HideSeconds = 0.2f;

struct Look {
    float alpha;
    float scale;
};

// A clip from one look to another over `seconds`, with an event at its end when one is named.
std::shared_ptr<engine::AnimationClip> Fade(const std::string& name, Look from, Look to, float seconds,
                                            const std::string& endEvent) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", "canvasGroup.alpha",
                   engine::AnimationCurve::EaseInOut(0.0f, from.alpha, seconds, to.alpha));
    // Only x and y are animated, so the object's z scale keeps whatever it was given.
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        clip->SetCurve("", axis, engine::AnimationCurve::EaseInOut(0.0f, from.scale, seconds, to.scale));
    }
    clip->SetLength(seconds);
    // The event sits exactly at the clip's length, so it marks the finished fade. With an empty
    // name the clip carries no event at all.
    if (!endEvent.empty()) clip->AddEvent({seconds, endEvent});
    return clip;
}

// A clip that holds a look.
std::shared_ptr<engine::AnimationClip> Hold(const std::string& name, Look look) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", "canvasGroup.alpha", engine::AnimationCurve::Constant(0.0f, HideSeconds, look.alpha));
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        clip->SetCurve("", axis, engine::AnimationCurve::Constant(0.0f, HideSeconds, look.scale));
    }
    return clip;
}

// States "Hidden" (the default, holding the hidden look), "Shown" and "Hiding", switched by "Show".
std::shared_ptr<const engine::AnimatorController> ShowHide(float hiddenScale, const std::string& shownEvent,
                                                           const std::string& hiddenEvent) {
    // Comes before the clips that name "canvasGroup.alpha". It runs for each controller built here
    // and again for the questionnaire clip, so it has to bear repeated calls.
    CanvasGroupAlphaBinder::Register();
    const Look hidden{0.0f, hiddenScale};
    const Look shown{1.0f, 1.0f};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(ShowParameter::Name, engine::AnimatorParameterType::Bool);
    // A separate resting state carries no event, so an object that starts hidden does not report a
    // finished hide.
    controller->AddState({"Hidden", Hold("Hidden", hidden)});
    controller->AddState({"Shown", Fade("Show", hidden, shown, ShowSeconds, shownEvent)});
    controller->AddState({"Hiding", Fade("Hide", shown, hidden, HideSeconds, hiddenEvent)});
    using Mode = engine::AnimatorConditionMode;
    controller->AddTransition({"Hidden", "Shown", {{Mode::If, ShowParameter::Name}}});
    // A hide can be turned back midway. The "Show" clip's first key is the hidden look, alpha 0,
    // however far the hide had got.
    controller->AddTransition({"Hiding", "Shown", {{Mode::If, ShowParameter::Name}}});
    // Nothing leads back to "Hidden": after the first show the controller alternates between
    // "Shown" and "Hiding".
    controller->AddTransition({"Shown", "Hiding", {{Mode::IfNot, ShowParameter::Name}}});
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> LayoutShowHideController() {
    static const auto controller = ShowHide(0.85f, "OpenedLayout", "ClosedLayout");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> BackgroundShowHideController() {
    // Hidden and shown scale are both 1.0, so only the alpha visibly changes.
    static const auto controller = ShowHide(1.0f, "", "");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> DimmerShowHideController() {
    static const auto controller = ShowHide(1.0f, "", "EndAnimationHide");
    return controller;
}

std::shared_ptr<const engine::AnimationClip> QuestionnaireCloseClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        CanvasGroupAlphaBinder::Register();
        // Runs from full alpha and size to alpha 0 at 0.8 of the size.
        return Fade("Questionnaire Close", {1.0f, 1.0f}, {0.0f, 0.8f}, 0.3f, "AnimationEventDisableObject");
    }();
    return clip;
}

}  // namespace content
