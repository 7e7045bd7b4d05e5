#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks played as one tween. A tween added to a sequence is taken
// over by it (its own manager no longer advances it) and must not have started; an endless tween plays one
// loop there. Callbacks run each time the playhead passes them going forward. Sequences ease linearly by
// default.
class Sequence final : public Tween {
public:
    Sequence();

    // Adds the tween after everything already in the sequence.
    Sequence& Append(Tween& tween);
    // Adds the tween at the start time of the last tween appended or inserted.
    Sequence& Join(Tween& tween);
    // Adds the tween at a time (seconds from the sequence's start).
    Sequence& Insert(float atPosition, Tween& tween);
    // Leaves a gap after the current end.
    Sequence& AppendInterval(float seconds);
    // Shifts everything later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

protected:
    float LoopDuration() const override;
    void Render(float time, bool silent) override;
    // Its tweens die with it.
    void Killed() override;

private:
    struct Entry {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;  // null for a callback
        Callback callback;
        bool fired = false;
    };
    bool Accept(Tween& tween);
    void Add(float start, std::shared_ptr<Tween> tween, Callback callback);

    std::vector<Entry> _entries;  // ordered by start time, then by insertion
    float _end = 0.0f;            // end set by intervals and callbacks
    float _lastStart = 0.0f;
    float _rendered = 0.0f;
};

}  // namespace engine
