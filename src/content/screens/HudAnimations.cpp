/*
 * Builds the fade, swell and press animations of the HUD in code. Small helpers make alpha and
 * scale clips, FadeInOut wires alpha clips into a three-state controller, and the public functions
 * keep their results in function-local statics. Those are built on the first call and shared after
 * it, which is why they are handed out as const.
 */
#include "content/screens/HudAnimations.h"

#include <string>

#include "content/screens/CanvasGroupAlphaBinder.h"
#include "ui/elements/ShowParameter.h"
#include "ui/hud/GameMenuContainer.h"
#include "ui/hud/MovesTextAnimated.h"
#include "ui/hud/PanelGameplay.h"

namespace content::hud {

namespace {

using Mode = engine::AnimatorConditionMode;

std::shared_ptr<engine::AnimationClip> AlphaClip(const std::string& name, float from, float to, float seconds,
                                                 const std::string& endEvent = {}) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", "canvasGroup.alpha", engine::AnimationCurve::EaseInOut(0.0f, from, seconds, to));
    clip->SetLength(seconds);
    // The event sits at the clip's very end, when the curve has reached its final alpha; without a
    // name the clip carries none.
    if (!endEvent.empty()) clip->AddEvent({seconds, endEvent});
    return clip;
}

std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, float peak, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        // Swells for the first 40 % of the time and settles in the rest. With a peak of 1.35 over
        // 0.5 s: 1.35 at 0.2 s, back to 1 at 0.5 s.
        clip->SetCurve("", axis,
                       engine::AnimationCurve({{0.0f, 1.0f}, {seconds * 0.4f, peak}, {seconds, 1.0f}}));
    }
    clip->SetLength(seconds);
    return clip;
}

// "Hidden" by default; the boolean fades to "Shown" and back through "Hiding".
std::shared_ptr<engine::AnimatorController> FadeInOut(const std::string& parameter, bool shownWhenSet,
                                                      const std::string& hiddenEvent) {
    // Both fading controllers are made here, so the alpha channel is known before their clips are
    // used.
    CanvasGroupAlphaBinder::Register();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(parameter, engine::AnimatorParameterType::Bool);
    // The two conditions are opposites, so exactly one holds at a time. For "Hide" with
    // shownWhenSet false, show is IfNot: a cleared flag shows, a set one hides.
    const Mode show = shownWhenSet ? Mode::If : Mode::IfNot;
    const Mode hide = shownWhenSet ? Mode::IfNot : Mode::If;
    controller->AddState({"Hidden", AlphaClip("Hidden", 0.0f, 0.0f, 0.1f)});
    controller->AddState({"Shown", AlphaClip("Show", 0.0f, 1.0f, 0.2f)});
    controller->AddState({"Hiding", AlphaClip("Hide", 1.0f, 0.0f, 0.2f, hiddenEvent)});
    controller->AddTransition({"Hidden", "Shown", {{show, parameter}}});
    controller->AddTransition({"Hiding", "Shown", {{show, parameter}}});
    // Nothing leads from "Hiding" back to "Hidden": the controller stays in "Hiding" after the
    // fade until the parameter flips and "Shown" takes over.
    controller->AddTransition({"Shown", "Hiding", {{hide, parameter}}});
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> GamePanelHideController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = FadeInOut(PanelGameplay::HideParameter, false, "");
        // The panel shows as soon as it is enabled: no fade in at the start of every level.
        made->SetDefaultState("Shown");
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> MovesPulsationController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddParameter(MovesTextAnimated::PulsationTrigger, engine::AnimatorParameterType::Trigger);
        made->AddState({"Idle", nullptr});
        auto pulse = ScaleClip("Pulsation", 1.35f, 0.5f);
        // Must match the 0.5 s length given to ScaleClip, so that the event comes only after the
        // scale is back at 1.
        pulse->AddEvent({0.5f, "DeactivateAnimator"});
        made->AddState({"Pulsation", pulse});
        made->AddTransition({"", "Pulsation", {{Mode::If, MovesTextAnimated::PulsationTrigger}}});
        // Has no condition; the exit time of 1.0 returns it to "Idle" after one full run of the
        // pulse.
        made->AddTransition({"Pulsation", "Idle", {}, true, 1.0f});
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> MenuBlockShowHideController() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        FadeInOut(ShowParameter::Name, true, "DisableHiddenBlock");
    return controller;
}

std::shared_ptr<const engine::AnimationClip> HomeButtonClip(bool pressed) {
    static const std::shared_ptr<const engine::AnimationClip> press = [] {
        auto clip = std::make_shared<engine::AnimationClip>(GameMenuContainer::PressClip);
        // Press ends at 0.85 and release starts there, so the two join without a jump once the
        // press has run its 0.1 s; change the value in both.
        for (const char* axis : {"localScale.x", "localScale.y"})
            clip->SetCurve("", axis, engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.1f, 0.85f));
        clip->SetLength(0.1f);
        return clip;
    }();
    static const std::shared_ptr<const engine::AnimationClip> release = [] {
        auto clip = std::make_shared<engine::AnimationClip>(GameMenuContainer::ReleaseClip);
        for (const char* axis : {"localScale.x", "localScale.y"})
            clip->SetCurve("", axis, engine::AnimationCurve::EaseInOut(0.0f, 0.85f, 0.1f, 1.0f));
        clip->SetLength(0.1f);
        return clip;
    }();
    return pressed ? press : release;
}

std::shared_ptr<const engine::AnimationClip> CoinBounceClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip = ScaleClip("Coin Bounce", 1.3f, 0.3f);
    return clip;
}

}  // namespace content::hud
