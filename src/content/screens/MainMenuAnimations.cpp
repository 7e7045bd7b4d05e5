/*
 * Makes the main view's clips and controllers, which animate nothing but the local x and y scale.
 * ScaleClip turns a list of keys into a clip, Hold uses it for a resting size, and the controllers
 * combine such clips into states switched by booleans or triggers. Each public function builds its
 * object once, on the first call, and then returns the same shared one.
 */
#include "content/screens/MainMenuAnimations.h"

#include <string>
#include <vector>

namespace content::menu {

namespace {

using engine::Keyframe;

// A clip of the uniform local scale through the keys (time, scale).
std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, std::vector<Keyframe> keys,
                                                 engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis, engine::AnimationCurve(keys));
    // The length is the time of the last key, so the list must not be empty and its keys must be
    // in rising time order. The list is copied into both curves rather than moved, because it is
    // still read here.
    clip->SetLength(keys.back().time);
    return clip;
}

// Two equal keys 0.1 seconds apart give a flat curve of a real length instead of a single point.
std::shared_ptr<engine::AnimationClip> Hold(const std::string& name, float scale) {
    return ScaleClip(name, {{0.0f, scale}, {0.1f, scale}});
}

using Mode = engine::AnimatorConditionMode;

}  // namespace

std::shared_ptr<const engine::AnimatorController> BarButtonController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Activate", engine::AnimatorParameterType::Bool);
        // The two clips mirror each other: "Idle" starts at 1.15, where "Active" ends, and
        // "Active" starts at 1.0, where "Idle" ends. A change that follows a finished one
        // therefore shows no jump in size. Altering one end value means altering its counterpart.
        c->AddState({"Idle", ScaleClip("Deactivate", {{0.0f, 1.15f}, {0.15f, 1.0f}})});
        c->AddState({"Active", ScaleClip("Activate", {{0.0f, 1.0f}, {0.15f, 1.15f}})});
        c->AddTransition({"Idle", "Active", {{Mode::If, "Activate"}}});
        c->AddTransition({"Active", "Idle", {{Mode::IfNot, "Activate"}}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ChestMapController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Triggers rather than booleans, since appearing and opening are single happenings and not
        // conditions that last.
        c->AddParameter("Appear", engine::AnimatorParameterType::Trigger);
        c->AddParameter("Open", engine::AnimatorParameterType::Trigger);
        c->AddState({"Closed", Hold("Closed", 1.0f)});
        c->AddState({"Appear", ScaleClip("Appear", {{0.0f, 0.0f}, {0.2f, 1.15f}, {0.3f, 1.0f}})});
        // Swells to 1.35, dips below full size to 0.9 and settles at 1.0 after 0.6 seconds.
        auto open = ScaleClip("Open", {{0.0f, 1.0f}, {0.25f, 1.35f}, {0.5f, 0.9f}, {0.6f, 1.0f}});
        // The time repeats that of the clip's last key, so both must change together or the event
        // no longer falls at the end.
        open->AddEvent({0.6f, "AnimationEventGetReadyToOpenChest"});
        c->AddState({"Open", open});
        c->AddTransition({"", "Appear", {{Mode::If, "Appear"}}});
        c->AddTransition({"", "Open", {{Mode::If, "Open"}}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> StreakPointController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Pulse", engine::AnimatorParameterType::Bool);
        c->AddState({"Idle", Hold("Idle", 1.0f)});
        // The first and last keys are both 1.0, so the loop joins without a jump every 0.6
        // seconds.
        c->AddState({"Pulse",
                     ScaleClip("Pulse", {{0.0f, 1.0f}, {0.3f, 1.3f}, {0.6f, 1.0f}}, engine::WrapMode::Loop),
                     1.0f, true});
        c->AddTransition({"Idle", "Pulse", {{Mode::If, "Pulse"}}});
        c->AddTransition({"Pulse", "Idle", {{Mode::IfNot, "Pulse"}}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> StreakFlagController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Show", engine::AnimatorParameterType::Bool);
        c->AddParameter("Hide", engine::AnimatorParameterType::Bool);
        c->AddState({"Standing", Hold("Standing", 1.0f)});
        // Grows past full size to 1.2 and falls back to 1.0, which is the size "Standing" holds.
        c->AddState({"Rise", ScaleClip("Rise", {{0.0f, 0.0f}, {0.2f, 1.2f}, {0.3f, 1.0f}})});
        c->AddState({"Hidden", ScaleClip("Hide", {{0.0f, 1.0f}, {0.2f, 0.0f}})});
        // "Show" is answered only from "Standing". Nothing leads back to that state, so once the
        // flag has risen or hidden, setting "Show" again does not replay the rise.
        c->AddTransition({"Standing", "Rise", {{Mode::If, "Show"}}});
        c->AddTransition({"", "Hidden", {{Mode::If, "Hide"}}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimationClip> PointerBounceClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip =
        ScaleClip("Bounce", {{0.0f, 1.0f}, {0.4f, 1.12f}, {0.8f, 1.0f}}, engine::WrapMode::Loop);
    return clip;
}

std::shared_ptr<const engine::AnimationClip> PointerHopClip() {
    // Dips to 0.7 halfway and returns to the size it began with, ready for another clip that
    // starts at 1.0.
    static const std::shared_ptr<const engine::AnimationClip> clip =
        ScaleClip("DotPointHelperGoToNextDot", {{0.0f, 1.0f}, {0.15f, 0.7f}, {0.3f, 1.0f}});
    return clip;
}

std::shared_ptr<const engine::AnimationClip> GiftChestOpenClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        auto c = ScaleClip("OpenChest", {{0.0f, 1.0f}, {0.3f, 1.25f}, {0.6f, 1.0f}});
        // Falls on the key where the chest is largest, 1.25, so the picture changes at the height
        // of the swell.
        c->AddEvent({0.3f, "AnimationEventChangedSprite"});
        c->AddEvent({0.6f, "AnimationEventDisableTappingText"});
        return c;
    }();
    return clip;
}

}  // namespace content::menu
