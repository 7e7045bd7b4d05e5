/*
 * Gives the animation tests a component that writes received clip events into a string log, and a
 * builder for clips with timed events. An event reaches a recorder method by its registered name,
 * so RegisterMethods has to run before any clip plays.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"

namespace animtest {

// Records the clip events that reach it, by method name ("Open", "Value=2.5", ...).
class EventRecorder : public engine::Component {
public:
    // The log is borrowed and must outlive the component, which writes to it without a null check.
    explicit EventRecorder(std::vector<std::string>* log) : _log(log) {}
    // A copied recorder shares the pointer, so both write to the same log.
    EventRecorder(const EventRecorder&) = default;

    void Open() { _log->push_back("Open"); }
    void Close() { _log->push_back("Close"); }
    // Keeps three characters, so 2.5 reads "2.5" while 12.5 would read "12.".
    void Value(float v) { _log->push_back("Value=" + std::to_string(v).substr(0, 3)); }
    void Named(const std::string& s) { _log->push_back("Named=" + s); }
    void HideSelf() {
        // Logged before deactivation, so the entry is there whatever deactivating sets off.
        _log->push_back("HideSelf");
        GetGameObject().SetActive(false);
    }
    void Fail() { throw std::runtime_error("event handler failed"); }

    static void RegisterMethods() {
        engine::ClipMethods::Register(&EventRecorder::Open, "Open");
        engine::ClipMethods::Register(&EventRecorder::Close, "Close");
        engine::ClipMethods::Register(&EventRecorder::Value, "Value");
        engine::ClipMethods::Register(&EventRecorder::Named, "Named");
        engine::ClipMethods::Register(&EventRecorder::HideSelf, "HideSelf");
        engine::ClipMethods::Register(&EventRecorder::Fail, "Fail");
    }

private:
    std::vector<std::string>* _log;
};

// A clip of a set length with events by name at times.
inline std::shared_ptr<engine::AnimationClip> MakeClip(std::string name, float length,
                                                       std::vector<std::pair<float, std::string>> events = {},
                                                       engine::WrapMode mode = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), mode);
    clip->SetLength(length);
    for (auto& [time, method] : events) {
        engine::AnimationEvent event;
        event.time = time;
        // Only time and name are set; arguments keep their defaults, which is why tests expect
        // "Named=" and "Value=0.0".
        event.functionName = method;
        clip->AddEvent(event);
    }
    return clip;
}

}  // namespace animtest
