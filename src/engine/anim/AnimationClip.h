#pragma once

#include <any>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

// How a clip goes on after its end: Once ends (a legacy player stops it), Loop starts over, ClampForever
// keeps playing its last frame.
enum class WrapMode { Once, Loop, ClampForever };

// A float track: one animated property of the object at path (child names joined by '/', empty for the
// animated object itself), named as its binder knows it ("localPosition.x", "active", "color.a").
struct FloatTrack {
    std::string path{};
    std::string property{};
    AnimationCurve curve{};
};

// A key of an object track: from its time on the property holds the value (a sprite, for example).
struct ObjectKeyframe {
    float time = 0.0f;
    std::any value{};
};

struct ObjectTrack {
    std::string path{};
    std::string property{};
    std::vector<ObjectKeyframe> keys{};  // sorted by time
};

// A clip: property tracks and events over a length of time. Clips are shared, read-only assets once built
// (std::shared_ptr<const AnimationClip>); players keep their own time.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

    const std::string& Name() const { return _name; }
    // The set length, or else the time of the last key of any track.
    float Length() const;
    void SetLength(float seconds) { _length = seconds; }
    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }
    bool IsLooping() const { return _wrapMode == WrapMode::Loop; }

    // Adds or replaces the float track of (path, property).
    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    // Adds or replaces the object track of (path, property); keys are sorted by time.
    void SetObjectKeys(std::string path, std::string property, std::vector<ObjectKeyframe> keys);
    // Events are kept sorted by time; events at the same time keep the order they were added in.
    void AddEvent(AnimationEvent event);

    const std::vector<FloatTrack>& FloatTracks() const { return _floatTracks; }
    const std::vector<ObjectTrack>& ObjectTracks() const { return _objectTracks; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

    // Calls f for every event in the clip-time window (from, to], or [from, to] when includeFrom, in time
    // order, until f returns false. Returns false when f stopped it.
    template <class F>
    bool ForEachEventIn(float from, float to, bool includeFrom, F&& f) const {
        for (const AnimationEvent& e : _events) {
            if (e.time > to) break;
            if ((e.time > from || (includeFrom && e.time == from)) && !f(e)) return false;
        }
        return true;
    }

    // True the first time a key is seen on this clip: lets players warn once per clip about a problem.
    bool FirstReport(const std::string& key) const { return _reported.insert(key).second; }

private:
    std::string _name;
    WrapMode _wrapMode;
    float _length = -1.0f;
    std::vector<FloatTrack> _floatTracks;
    std::vector<ObjectTrack> _objectTracks;
    std::vector<AnimationEvent> _events;
    mutable std::set<std::string> _reported;
};

}  // namespace engine
