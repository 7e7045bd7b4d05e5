#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

Sequence& TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Sequence& result = *sequence;
    _tweens.push_back(std::move(sequence));
    return result;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Index loop over the count at entry: tweens created by callbacks are appended and wait for the next
    // update.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Advance(tween->IgnoresTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    std::vector<std::shared_ptr<Tween>> tweens = _tweens;
    for (const std::shared_ptr<Tween>& tween : tweens) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(),
                      [](const std::shared_ptr<Tween>& t) { return t->IsActive() && !t->IsNested(); }));
}

}  // namespace engine
