/*
 * Keeps the enabled clip players in a list and runs them once per frame, then the tweens. Register
 * gives a player a new ticket and an entry that holds it; an entry counts only while the two
 * tickets match, so disabling and enabling a player again leaves its old entry stale instead of
 * playing it twice.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimatedComponent.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Runtime.h"

namespace engine {

AnimationSystem& AnimationSystem::Require() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw std::logic_error("AnimationSystem: no runtime is running");
    return runtime->GetOrAddSystem<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(AnimatedComponent& player) {
    player._systemTicket = _nextTicket++;
    _players.push_back(Entry{Ref<AnimatedComponent>(&player), player._systemTicket});
}

void AnimationSystem::Unregister(AnimatedComponent& player) {
    // Tickets start at 1, so 0 matches no entry. The list itself is left alone, as a pass may be
    // walking it by index.
    player._systemTicket = 0;
}

bool AnimationSystem::IsCurrent(const Entry& entry) const {
    AnimatedComponent* player = entry.player.Get();
    return player && player->_systemTicket == entry.ticket;
}

void AnimationSystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
    // Players enabled during the pass wait for the next frame; those disabled during it are skipped.
    size_t count = _players.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since Animate may lead to Register, whose push_back can move the entries in
        // memory.
        Entry entry = _players[i];
        if (!IsCurrent(entry)) continue;
        AnimatedComponent* player = entry.player.Get();
        if (!player->IsActiveAndEnabled()) continue;
        RunGuarded("Animation", [&] { player->Animate(deltaTime, unscaledDeltaTime); });
    }
    std::erase_if(_players, [this](const Entry& e) { return !IsCurrent(e); });
    _tweens.Update(deltaTime, unscaledDeltaTime);
}

}  // namespace engine
