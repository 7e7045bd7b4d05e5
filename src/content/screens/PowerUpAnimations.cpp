/*
 * Builds the power-ups' animator controllers in code, from clips with scale curves and timed
 * events, states, and the transitions between them. Each public function makes its controller on
 * the first call and returns the same shared, constant one from then on. States, parameters and
 * events are linked by plain strings, so a renamed one must be changed wherever it is used.
 */
#include "content/screens/PowerUpAnimations.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace content {

namespace {

using Mode = engine::AnimatorConditionMode;

constexpr float IconSeconds = 0.2f;

// The empty path makes the curves act on the animator's own object. Equal `from` and `to` give a
// clip that holds one scale.
std::shared_ptr<engine::AnimationClip> Scale(const std::string& name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis, engine::AnimationCurve::EaseInOut(0.0f, from, seconds, to));
    clip->SetLength(seconds);
    return clip;
}

// A clip of `seconds` with the events at their times and a pulse of the object's scale.
std::shared_ptr<engine::AnimationClip> Pulse(const std::string& name, float seconds, float peak) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // Up quickly, down slowly, then still: 0.85 seconds with a peak of 1.25 reach 1.25 at 0.255
    // seconds and are back at 1 at 0.765.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve(
            "", axis, engine::AnimationCurve({{0.0f, 1.0f}, {seconds * 0.3f, peak}, {seconds * 0.9f, 1.0f}}));
    clip->SetLength(seconds);
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PistolShotController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddState({"Idle", nullptr});
        // One string names the trigger, the clip and the state of a side.
        for (const char* side : {"FireRight", "FireLeft"}) {
            made->AddParameter(side, engine::AnimatorParameterType::Trigger);
            auto clip = std::make_shared<engine::AnimationClip>(side);
            clip->SetLength(PistolShotSeconds);
            clip->AddEvent({PistolFireAt, "Fire"});
            clip->AddEvent({PistolShotSeconds, "AnimationIsEnded"});
            made->AddState({side, clip});
            made->AddTransition({"Idle", side, {{Mode::If, side}}});
            // Has no condition but an exit time of 1.0, so the state is left only after the whole
            // clip, including the event at its end, has played.
            made->AddTransition({side, "Idle", {}, true, 1.0f});
        }
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> PistolIconController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddParameter("Hide", engine::AnimatorParameterType::Bool);
        made->AddState({"Shown", Scale("Shown", 1.0f, 1.0f, IconSeconds)});
        auto hiding = Scale("Hiding", 1.0f, 0.0f, IconSeconds);
        // Placed at the clip's end, when the scale has reached 0.
        hiding->AddEvent({IconSeconds, "HiddenIcon"});
        made->AddState({"Hiding", hiding});
        made->AddState({"Showing", Scale("Showing", 0.0f, 1.0f, IconSeconds)});
        made->AddTransition({"Shown", "Hiding", {{Mode::If, "Hide"}}});
        // Lets the icon hide again after, or even during, its growth. Showing needs no way back to
        // Shown, because it ends at the same scale of 1.
        made->AddTransition({"Showing", "Hiding", {{Mode::If, "Hide"}}});
        made->AddTransition({"Hiding", "Showing", {{Mode::IfNot, "Hide"}}});
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> FanBlowController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->AddParameter("Fan", engine::AnimatorParameterType::Trigger);
        made->AddState({"Idle", nullptr});
        // The clip is exactly FanStopAt long, so "FanStop" falls on its last moment and the return
        // to Idle follows.
        auto blow = Pulse("Blow", FanStopAt, 1.25f);
        blow->AddEvent({FanSortAt, "LaunchSort"});
        blow->AddEvent({FanStopAt, "FanStop"});
        made->AddState({"Blow", blow});
        made->AddTransition({"Idle", "Blow", {{Mode::If, "Fan"}}});
        made->AddTransition({"Blow", "Idle", {}, true, 1.0f});
        return made;
    }();
    return controller;
}

}  // namespace content
