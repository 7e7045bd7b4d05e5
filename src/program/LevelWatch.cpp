/*
 * Follows one run's level through game events and a check at each frame end. The built and
 * finished events set the state and the result, while OnEndOfFrame adds up the time in which taps
 * are refused for no visible reason and keeps the longest stretch. That check relies on the camera
 * movement recorded just before it in the same call. The static queries read the scene directly
 * and need no instance.
 */
#include "program/LevelWatch.h"

#include <algorithm>
#include <optional>

#include "app/startup/FaderUi.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/anim/Animation.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"
#include "play/TouchSystemPlayableObject.h"
#include "play/camera/CameraKelvo.h"
#include "ui/layouts/LayoutAbstract.h"

namespace {

using Touch = TouchSystemPlayableObject;

// Longer than the gap between two steps of a camera flight.
constexpr double CameraStepGap = 0.1;

// Subscribes the function and returns the call that undoes it. The returned call keeps a copy of
// the handler, needed to name it when unsubscribing, and a reference to the event, which must
// therefore outlive it.
template <class... Args, class Fn>
std::function<void()> Listen(BasicEvent<void(Args...)>& event, Fn fn) {
    Delegate<void(Args...)> handler(std::move(fn));
    event.Subscribe(handler);
    return [&event, handler] { event.UnsubscribeAll(handler); };
}

// A fader object alone is not a fade: its animation must be on an active object and playing.
bool Fading() {
    const auto* fader = engine::FindObjectOfType<FaderUi>(true);
    if (fader == nullptr) return false;
    const auto* animation = fader->GetGameObject().GetComponentInChildren<engine::Animation>(true);
    return animation != nullptr && animation->GetGameObject().ActiveInHierarchy() && animation->IsPlaying();
}

// The camera rig's position; none without a rig.
std::optional<engine::Vector3> CameraPosition() {
    const auto* rig = engine::FindObjectOfType<CameraKelvo>(true);
    if (rig == nullptr) return std::nullopt;
    return rig->GetGameObject().GetTransform().Position();
}

}  // namespace

LevelWatch::LevelWatch(engine::Runtime& runtime) : _runtime(runtime), _lastTime(runtime.GameTime()) {
    _unsubscribe.push_back(Listen(EventsHolderCommon::OnLevelBuilded, [this] {
        _inLevel = true;
        _result = Result::Playing;
    }));
    _unsubscribe.push_back(Listen(EventsHolderCommon::OnLevelFinished, [this](bool userWon) {
        _inLevel = false;
        _result = userWon ? Result::Won : Result::Lost;
    }));
}

// The handlers capture this object, so they must be gone from the events before it is destroyed.
LevelWatch::~LevelWatch() {
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

LevelWatch& LevelWatch::Require(engine::Runtime& runtime) {
    return runtime.GetOrAddSystem<LevelWatch>(runtime);
}

void LevelWatch::OnEndOfFrame() {
    const double now = _runtime.GameTime();
    const double passed = now - _lastTime;
    _lastTime = now;
    // A flight moves the rig in steps that need not fall on every frame.
    const std::optional<engine::Vector3> camera = CameraPosition();
    // Comparing optionals makes a rig that appears or disappears count as a movement too.
    if (camera != _cameraPosition) _cameraMovedAt = now;
    _cameraPosition = camera;
    // The time since the last check counts in full by the state found now. Three refused frames of
    // 0.1 s give a stretch of 0.3 s; one frame with a visible reason resets the stretch, but not
    // the longest.
    if (_inLevel && TapsRefused() && !TapsHeldOpenly()) {
        _locked += passed;
        _longestLocked = std::max(_longestLocked, _locked);
    } else {
        _locked = 0.0;
    }
}

const char* LevelWatch::ResultName(Result result) {
    switch (result) {
        case Result::Won:
            return "won";
        case Result::Lost:
            return "lost";
        case Result::Playing:
            break;
    }
    return "playing";
}

std::vector<std::string> LevelWatch::OpenLayouts() {
    std::vector<std::string> names;
    for (const LayoutAbstract* layout : engine::FindObjectsOfType<LayoutAbstract>())
        names.push_back(layout->GetGameObject().Name());
    return names;
}

bool LevelWatch::CameraFlying() const {
    // Measured at the last frame end: a rig that moved at 5.00 s still counts as flying at 5.08 s,
    // but not at 5.12 s. The start value of -1 keeps a run that begins at 0 s from opening with a
    // flight.
    return _lastTime - _cameraMovedAt <= CameraStepGap;
}

bool LevelWatch::TapsHeldOpenly() const {
    return !OpenLayouts().empty() || Fading() || CameraFlying() ||
           !FieldObjectBoosterAbstract::BoostersToExplode().empty();
}

bool LevelWatch::TapsRefused() {
    const Touch::TouchState state = Touch::TouchStateCurrent();
    return state == Touch::TouchState::TappingOff || state == Touch::TouchState::Tutorial;
}
