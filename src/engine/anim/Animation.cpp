/*
 * Plays one clip at a time by advancing a single playhead over the state that _playing indexes,
 * where -1 means nothing plays. Play and PlayQueued go through Start, which sets index and
 * playhead together; Stop clears both and the queue. Animate then moves the playhead, shows the
 * pose and passes a finished clip's leftover time to the queue. The queue holds names rather than
 * indices, so changing the list of clips cannot make an entry point at the wrong state.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Queued clips started in one frame at most: a queue of empty clips must not spin.
constexpr int MaxClipsPerFrame = 16;

}  // namespace

// Clips and settings are copied, but playback is not: the copy starts with no playing state, an
// empty queue and a fresh playhead.
Animation::Animation(const Animation& other)
    : AnimatedComponent(other),
      _states(other._states),
      _defaultClip(other._defaultClip),
      _playAutomatically(other._playAutomatically) {}

int Animation::Find(std::string_view name) const {
    auto it =
        std::find_if(_states.begin(), _states.end(), [&](const AnimationState& s) { return s.name == name; });
    return it == _states.end() ? -1 : static_cast<int>(it - _states.begin());
}

// Returns false in every case, so callers can warn and fail in one statement.
bool Animation::Missing(std::string_view name) const {
    Debug::LogWarning("Animation on '" + (IsDestroyed() ? std::string("?") : GetGameObject().Name()) +
                      "': no clip named '" + std::string(name) + "'");
    return false;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    WrapMode mode = clip->GetWrapMode();
    int index = Find(name);
    if (index >= 0) {
        // The playhead still holds the old clip, so playback stops before the state is replaced.
        // This empties the queue too.
        if (index == _playing) Stop();
        _states[static_cast<size_t>(index)] = AnimationState{std::move(name), std::move(clip), 1.0f, mode};
        return;
    }
    // Growing the list moves the states but not the index of the one playing.
    _states.push_back(AnimationState{std::move(name), std::move(clip), 1.0f, mode});
}

void Animation::RemoveClip(std::string_view name) {
    int index = Find(name);
    if (index < 0) return;
    if (index == _playing) Stop();
    // States behind the erased one move down by one: removing index 1 while 3 plays leaves 2
    // playing.
    if (_playing > index) --_playing;
    _states.erase(_states.begin() + index);
}

AnimationState* Animation::GetState(std::string_view name) {
    int index = Find(name);
    return index < 0 ? nullptr : &_states[static_cast<size_t>(index)];
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    _defaultClip = std::move(clip);
    if (!_defaultClip) return;
    bool held = std::any_of(_states.begin(), _states.end(),
                            [&](const AnimationState& s) { return s.clip == _defaultClip; });
    if (!held) AddClip(_defaultClip, _defaultClip->Name());
}

bool Animation::Play() {
    if (!_defaultClip) return Missing("(default)");
    // Searched by clip, not by name, because the default clip may have been added under a
    // different name.
    auto it = std::find_if(_states.begin(), _states.end(),
                           [&](const AnimationState& s) { return s.clip == _defaultClip; });
    if (it == _states.end()) return Missing(_defaultClip->Name());
    return Play(it->name);
}

bool Animation::Play(std::string_view name) {
    int index = Find(name);
    if (index < 0) return Missing(name);
    // The queue is dropped even when the named clip already plays and is left running.
    _queue.clear();
    if (index != _playing) Start(index);
    return true;
}

bool Animation::PlayQueued(std::string_view name, QueueMode mode) {
    if (Find(name) < 0) return Missing(name);
    // Unlike Play, this restarts a clip that already plays when the mode is PlayNow, and it keeps
    // the queue.
    if (mode == QueueMode::PlayNow || !IsPlaying()) {
        Start(Find(name));
        return true;
    }
    _queue.emplace_back(name);
    return true;
}

void Animation::Stop() {
    _queue.clear();
    _playing = -1;
    _playhead.Clear();
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing >= 0 && _states[static_cast<size_t>(_playing)].name == name;
}

void Animation::Start(int state) {
    _playing = state;
    const AnimationState& s = _states[static_cast<size_t>(state)];
    _playhead.Start(s.clip, s.wrapMode == WrapMode::Loop);
}

void Animation::OnPlayerEnabled() {
    if (_playAutomatically && _defaultClip) Play();
}

void Animation::OnPlayerDisabled() {
    Stop();
}

void Animation::Animate(float deltaTime, float /*unscaledDeltaTime*/) {
    // Event handlers run inside AdvanceTo and may destroy this component, so the handle is checked
    // before members are touched again.
    Ref<Component> self(this);
    float remaining = deltaTime;
    for (int started = 0; _playing >= 0 && started < MaxClipsPerFrame; ++started) {
        const AnimationState& state = _states[static_cast<size_t>(_playing)];
        float speed = std::max(0.0f, state.speed);
        bool once = state.wrapMode == WrapMode::Once;
        float length = _playhead.Length();
        float to = _playhead.Time() + remaining * speed;
        // A Once clip ends at its length; what is left of the frame goes to the next queued clip.
        float end = once ? std::min(to, std::max(length, _playhead.Time())) : to;
        // Converts clip time back to frame time. At time 0.9 of a Once clip of length 1.0, with
        // speed 2 and 0.1 remaining, to is 1.1, end is 1.0 and used is 0.05, so 0.05 is left for
        // the next clip.
        float used = speed > 0.0f ? (end - _playhead.Time()) / speed : remaining;
        if (!_playhead.AdvanceTo(end, EventsOf(_playhead))) {
            if (self && IsActiveAndEnabled() && _playhead.HasClip()) ShowPose(_playhead);
            return;
        }
        ShowPose(_playhead);
        if (!once || !_playhead.Ended()) return;
        remaining = std::max(0.0f, remaining - used);
        // The clip is over: the next queued clip (that still exists) takes the rest of the frame.
        _playing = -1;
        _playhead.Clear();
        while (!_queue.empty() && _playing < 0) {
            int next = Find(_queue.front());
            _queue.pop_front();
            // Names whose clip was removed since queueing are skipped. The clip started here is
            // advanced and shown by the next pass of the outer loop.
            if (next >= 0) Start(next);
        }
    }
}

}  // namespace engine
