/*
 * Keeps the root tweens in one list and drives them once per update. Update advances or kills each
 * tween and only then removes the dead and the nested ones, so between updates the list may still
 * hold killed tweens. The kill and query methods therefore skip inactive and nested entries
 * themselves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/ErrorBoundary.h"

namespace engine {

Sequence& TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    // Taken before the pointer is moved away. The sequence lives on the heap, so the reference
    // survives growth of the list.
    Sequence& result = *sequence;
    _tweens.push_back(std::move(sequence));
    return result;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Index loop over the count at entry: tweens created by callbacks are appended and wait for the next
    // update.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback may append a tween and make the
        // vector reallocate while this one is still running.
        std::shared_ptr<Tween> tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (tween->LostTarget()) {
            // Killed without completing, so no setter is run for a target that is gone.
            RunGuarded("Tween kill", [&] { tween->Kill(); });
            continue;
        }
        RunGuarded("Tween",
                   [&] { tween->Advance(tween->IgnoresTimeScale() ? unscaledDeltaTime : deltaTime); });
    }
    // Removal waits until the loop is over, as it would shift the indexes.
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    int killed = 0;
    std::vector<std::shared_ptr<Tween>> tweens = _tweens;  // kill callbacks may create tweens
    for (const std::shared_ptr<Tween>& tween : tweens) {
        // Checked at each turn, because an earlier kill callback may have killed this tween
        // already; it is then not counted again.
        if (!tween->IsActive() || tween->IsNested() || !match(*tween)) continue;
        // A dead target is not completed onto: it would be touched.
        RunGuarded("Tween kill", [&] { tween->Kill(complete && !tween->LostTarget()); });
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    return KillWhere([&](const Tween& t) { return t.HasTarget(target); }, complete);
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const std::shared_ptr<Tween>& t) {
        return t->IsActive() && !t->IsNested() && t->HasTarget(target);
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(),
                      [](const std::shared_ptr<Tween>& t) { return t->IsActive() && !t->IsNested(); }));
}

}  // namespace engine
