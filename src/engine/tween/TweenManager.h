#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Owns and advances every root tween of one runtime. New tweens start advancing on the next update; killed
// and auto-killed tweens are dropped at the end of the update that saw them die.
class TweenManager {
public:
    template <class T>
    Tweener<T>& To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end,
                   float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Tweener<T>& result = *tween;
        _tweens.push_back(std::move(tween));
        return result;
    }
    Sequence& CreateSequence();

    // Advances every playing root tween by the scaled or unscaled delta, as each asks.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kills every root tween; returns how many were killed.
    int KillAll(bool complete = false);
    // Kills the root tweens whose target is the object; returns how many.
    int KillByTarget(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    // Root tweens still alive (playing or paused, complete ones kept by SetAutoKill(false) included).
    int ActiveCount() const;

private:
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);

    std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace engine
