/*
 * Resolves a clip's tracks once into setters, so that showing a moment of the clip only means
 * evaluating curves and keys and calling those setters. Bind clears the previous result, then
 * fills one list from the float tracks and one from the object tracks. Apply walks the two lists
 * in that order and does no lookup by name or path.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationBindings.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

// The key leaves out the root and the problem, so a clip bound to several objects reports a given
// track only for the first one where it fails.
void WarnOnce(const AnimationClip& clip, const GameObject& root, const std::string& path,
              const std::string& property, const char* problem) {
    if (!clip.FirstReport("track:" + path + "|" + property)) return;
    Debug::LogWarning("Animation clip '" + clip.Name() + "' on '" + root.Name() + "': track '" +
                      (path.empty() ? property : path + "/" + property) + "' " + problem + "; it is skipped");
}

}  // namespace

void ClipBinding::Clear() {
    _clip.reset();
    _root.Reset();
    _floats.clear();
    _objects.clear();
}

// A root reference that reads null would equal a null argument, so the last test makes a null root
// never count as bound.
bool ClipBinding::IsBoundTo(const AnimationClip* clip, const GameObject* root) const {
    return _clip.get() == clip && _root.Get() == root && root != nullptr;
}

void ClipBinding::Bind(GameObject& root, std::shared_ptr<const AnimationClip> clip) {
    // The old entries point into the old clip's tracks, so they go before the clip is replaced.
    Clear();
    _root = Ref<GameObject>(&root);
    _clip = std::move(clip);
    if (!_clip) return;
    // The setter for one track, or an empty one (after a warning) when the track cannot be bound.
    auto bind = [&](const auto& track,
                    auto bindOn) -> decltype(bindOn(std::declval<const PropertyBinder&>(), root)) {
        GameObject* target = Resolve(root, track.path);
        const PropertyBinder* binder = AnimationBindings::Find(track.property);
        if (!target || !binder) {
            // When both are missing, the object is the one reported.
            WarnOnce(*_clip, root, track.path, track.property, target ? "has no binder" : "names no object");
            return {};
        }
        auto set = bindOn(*binder, *target);
        if (!set) WarnOnce(*_clip, root, track.path, track.property, "does not exist on its object");
        return set;
    };
    for (const FloatTrack& track : _clip->FloatTracks()) {
        // For "color.a" the binder is found by the group and the channel passed on is "a".
        auto channel = AnimationBindings::Split(track.property).second;
        auto set =
            bind(track, [&](const PropertyBinder& b, GameObject& t) { return b.BindFloat(t, channel); });
        if (set) _floats.push_back(FloatBinding{&track.curve, std::move(set)});
    }
    for (const ObjectTrack& track : _clip->ObjectTracks()) {
        auto channel = AnimationBindings::Split(track.property).second;
        auto set =
            bind(track, [&](const PropertyBinder& b, GameObject& t) { return b.BindObject(t, channel); });
        // Apply reads the front key without a check, so a track with no keys must not get into the
        // list.
        if (set && !track.keys.empty()) _objects.push_back(ObjectBinding{&track, std::move(set)});
    }
}

void ClipBinding::Apply(float time) const {
    for (const FloatBinding& b : _floats) b.set(b.curve->Evaluate(time));
    for (const ObjectBinding& b : _objects) {
        const std::vector<ObjectKeyframe>& keys = b.track->keys;
        // Finds the first key later than time, so the one before it holds; this needs keys sorted
        // by time. With keys at 0, 0.5 and 1, time 0.5 finds the key at 1 and shows the one at
        // 0.5.
        auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const ObjectKeyframe& k) { return t < k.time; });
        // Before the first key the first value shows, as a clip's first frame does.
        b.set(after == keys.begin() ? keys.front().value : (after - 1)->value);
    }
}

}  // namespace engine
