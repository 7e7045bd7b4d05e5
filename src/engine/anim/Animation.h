#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationState.h"

namespace engine {

// How PlayQueued starts its clip: after everything playing now has finished, or at once.
enum class QueueMode { CompleteOthers, PlayNow };

// The legacy clip player: clips added by name, a default clip, one clip playing at a time. A Once clip stops
// at its end (its last frame stays shown) and hands the rest of the frame to the next queued clip; Loop and
// ClampForever clips play until stopped. Playing a clip that already plays does not rewind it. When enabled
// it plays the default clip if PlayAutomatically is set (the default); when disabled it stops.
class Animation final : public AnimatedComponent {
public:
    Animation() = default;
    Animation(const Animation& other);

    // Adds a clip under a name (replacing a clip of that name); its state takes the clip's wrap mode.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    // The state of a clip, or null. The pointer stays valid until clips are added or removed.
    AnimationState* GetState(std::string_view name);

    const std::shared_ptr<const AnimationClip>& Clip() const { return _defaultClip; }
    // Sets the default clip, adding it under its own name when no state holds it yet.
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // Plays the default clip / the named clip, stopping any other and clearing the queue; false (with a
    // warning) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Plays the named clip once the clips playing now have finished (at once when none plays).
    bool PlayQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
    // Stops everything and clears the queue; by name, stops that clip only if it plays.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Normalised time of the clip playing now (0 when none).
    float PlayingNormalizedTime() const { return IsPlaying() ? _playhead.NormalizedTime() : 0.0f; }

    void Animate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void OnPlayerEnabled() override;
    void OnPlayerDisabled() override;

private:
    int Find(std::string_view name) const;
    void Start(int state);
    bool Missing(std::string_view name) const;

    std::vector<AnimationState> _states;
    std::shared_ptr<const AnimationClip> _defaultClip;
    bool _playAutomatically = true;
    int _playing = -1;
    std::deque<std::string> _queue;
    ClipPlayhead _playhead;
};

}  // namespace engine
