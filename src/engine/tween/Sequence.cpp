#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() {
    SetDefaultEase(Ease::Linear);
}

bool Sequence::Accept(Tween& tween) {
    // A running sequence has laid out its timeline; so has a tween that already plays on its own.
    if (IsLocked() || &tween == this || tween.IsNested() || tween._started || !tween.IsActive()) return false;
    tween._nested = true;
    if (tween._loops == Endless) tween._loops = 1;
    return true;
}

void Sequence::Add(float start, std::shared_ptr<Tween> tween, Callback callback) {
    auto at = std::upper_bound(_entries.begin(), _entries.end(), start,
                               [](float s, const Entry& e) { return s < e.start; });
    _entries.insert(at, Entry{start, std::move(tween), std::move(callback), false});
}

Sequence& Sequence::Append(Tween& tween) {
    return Insert(LoopDuration(), tween);
}

Sequence& Sequence::Join(Tween& tween) {
    float start = _lastStart;
    Insert(start, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween& tween) {
    if (!Accept(tween)) return *this;
    float start = std::max(0.0f, atPosition);
    _lastStart = start;
    Add(start, tween.Handle(), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!IsLocked()) _end = LoopDuration() + std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (IsLocked()) return *this;
    seconds = std::max(0.0f, seconds);
    for (Entry& e : _entries) e.start += seconds;
    _end += seconds;
    _lastStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(LoopDuration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    if (IsLocked() || !callback) return *this;
    float start = std::max(0.0f, atPosition);
    _end = std::max(_end, start);
    Add(start, nullptr, std::move(callback));
    return *this;
}

float Sequence::LoopDuration() const {
    float end = _end;
    for (const Entry& e : _entries) {
        if (e.tween) end = std::max(end, e.start + e.tween->Span());
    }
    return end;
}

void Sequence::Render(float time, bool silent) {
    // Tweens whose target is gone die first; once none is left the sequence has nothing to move and dies too.
    bool hadTweens = false;
    bool anyAlive = false;
    for (size_t i = 0; i < _entries.size(); ++i) {
        std::shared_ptr<Tween> tween = _entries[i].tween;
        if (!tween) continue;
        hadTweens = true;
        if (tween->IsActive() && tween->LostTarget()) tween->Kill();
        anyAlive = anyAlive || tween->IsActive();
    }
    if (hadTweens && !anyAlive) {
        Kill();
        return;
    }
    if (time >= _rendered) {
        // Forwards in start order, so a later tween reads its start value after earlier ones have moved it.
        for (size_t i = 0; i < _entries.size() && IsActive(); ++i) {
            Entry& e = _entries[i];
            if (e.start > time) break;
            if (!e.tween) {
                if (!e.fired) {
                    e.fired = true;
                    Callback callback = e.callback;  // the callback may outlive a change to the list
                    if (!silent) callback();
                }
            } else if (e.tween->IsActive()) {
                e.tween->Goto(time - e.start, silent);
            }
        }
    } else {
        // Backwards in reverse order, so the earliest tween of a value has the last word.
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry& e = _entries[i];
            if (!e.tween) {
                if (time < e.start || time == 0.0f) e.fired = false;
            } else if (e.tween->IsActive()) {
                e.tween->Goto(std::max(0.0f, time - e.start), true);
            }
        }
    }
    _rendered = time;
}

void Sequence::Killed() {
    std::vector<Entry> entries = _entries;  // kill callbacks must not disturb the walk
    for (Entry& e : entries) {
        if (e.tween) e.tween->Kill();
    }
}

}  // namespace engine
