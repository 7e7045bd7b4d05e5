/*
 * Stores a clip's float curves, object keys and events, and derives its length from the tracks
 * when none is set. Each setter replaces the track with the same path and property or appends a
 * new one. Keys and events are put in time order on entry.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : _name(std::move(name)), _wrapMode(wrapMode) {}

float AnimationClip::Length() const {
    // A negative _length means the length is computed on each call; an explicit 0 is kept. Tracks
    // ending at 0.5 and 0.8 give 0.8.
    if (_length >= 0.0f) return _length;
    float length = 0.0f;
    for (const FloatTrack& track : _floatTracks) length = std::max(length, track.curve.EndTime());
    for (const ObjectTrack& track : _objectTracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    for (FloatTrack& track : _floatTracks) {
        if (track.path == path && track.property == property) {
            track.curve = std::move(curve);
            return;
        }
    }
    _floatTracks.push_back(FloatTrack{std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::SetObjectKeys(std::string path, std::string property, std::vector<ObjectKeyframe> keys) {
    // Stable, so keys with equal times keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ObjectKeyframe& a, const ObjectKeyframe& b) { return a.time < b.time; });
    for (ObjectTrack& track : _objectTracks) {
        if (track.path == path && track.property == property) {
            track.keys = std::move(keys);
            return;
        }
    }
    _objectTracks.push_back(ObjectTrack{std::move(path), std::move(property), std::move(keys)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // An event goes after those with the same time: adding 0.2 to 0.2 and 0.5 inserts it at index
    // 1.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

}  // namespace engine
