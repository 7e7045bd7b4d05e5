/*
 * Builds two animator controllers in code, one for a box that opens once and one for a button that
 * pulses until told to stop; their clips only animate scale and come from ScaleKeys. Each
 * controller is created on the first call and kept in a function-local static, so later calls
 * return the same read-only object.
 */
#include "content/screens/SeasonalAnimations.h"

#include <string>

namespace content {

namespace {

using Mode = engine::AnimatorConditionMode;

// x and y scale through the values, one key every `step` seconds.
std::shared_ptr<engine::AnimationClip> ScaleKeys(const std::string& name, std::initializer_list<float> values,
                                                 float step, engine::WrapMode wrap) {
    auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        engine::AnimationCurve curve;
        float time = 0.0f;
        for (float value : values) {
            curve.AddKey(time, value);
            time += step;
        }
        clip->SetCurve("", axis, curve);
    }
    // Counts the gaps between keys, not the keys: five values at a step of 0.12 give keys at 0,
    // 0.12, 0.24, 0.36 and 0.48 and a length of 0.48. The list must hold at least one value,
    // because size() - 1 is unsigned and would wrap on an empty one.
    clip->SetLength(step * static_cast<float>(values.size() - 1));
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> GiftBoxController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddParameter("Open", engine::AnimatorParameterType::Trigger);
        built->AddState({"Closed", ScaleKeys("Gift Box Closed", {1.0f, 1.0f}, 0.5f, engine::WrapMode::Once)});
        auto open =
            ScaleKeys("Gift Box Open", {1.0f, 1.1f, 0.95f, 1.15f, 1.0f}, 0.12f, engine::WrapMode::Once);
        // The event times are tied to the keys: 0.36 is the fourth key, the peak of 1.15, and 0.48
        // is the last key and the clip's end. A new step or number of values means moving both
        // events too.
        open->AddEvent({0.36f, "AnimationEventActiveOpenedBox"});
        open->AddEvent({0.48f, "AnimationEventEnableGiftIcons"});
        built->AddState({"Open", open});
        built->AddTransition({"Closed", "Open", {{Mode::If, "Open"}}});
        return built;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> EventButtonController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddParameter("Pulse", engine::AnimatorParameterType::Bool);
        built->AddState({"Idle", ScaleKeys("Event Button Idle", {1.0f, 1.0f}, 0.5f, engine::WrapMode::Once)});
        built->AddState({"Pulse",
                         ScaleKeys("Event Button Pulse", {1.0f, 1.15f, 1.0f}, 0.3f, engine::WrapMode::Loop),
                         1.0f, true});
        built->AddTransition({"Idle", "Pulse", {{Mode::If, "Pulse"}}});
        // A bool stays set until it is cleared, so the pulse needs this explicit way back; the
        // gift box has no transition out of "Open".
        built->AddTransition({"Pulse", "Idle", {{Mode::IfNot, "Pulse"}}});
        return built;
    }();
    return controller;
}

}  // namespace content
