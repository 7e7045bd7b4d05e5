/*
 * Redraws the level bar when the main scene is ready, or sends the pointer to the chest when one
 * is due. UpdateProgress raises the tap blocker, waits, and then either raises DefineDotProgress
 * or starts ActivationChestReward, which ends by opening the chest. The chest's clip comes back to
 * DefineDotProgress through the same event, and that redraw also drops the blocker. Two further
 * events swap the bar between its normal and win objects.
 */
#include "ui/leveldots/LayoutDotProgress.h"

#include <algorithm>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "core/log/Log.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void LayoutDotProgress::SubscribeToEventsAfterEnable() {
    CanvasElementAbstract::SubscribeToEventsAfterEnable();
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this,
                                                               &LayoutDotProgress::InitializedSceneMain);
    using C = EventsHolderCommon;
    C::OnDefineDotProgress.Subscribe(this, &LayoutDotProgress::DefineDotProgress);
    C::OnWinDotModeProgression.Subscribe(this, &LayoutDotProgress::WinDotModeProgression);
    C::OnNormalDotModeProgression.Subscribe(this, &LayoutDotProgress::NormalDotModeProgression);
}

void LayoutDotProgress::UnsubscribeFromEventsBeforeDisable() {
    SceneSwitcherEventHolder::OnInitializedSceneMain.Unsubscribe(this,
                                                                 &LayoutDotProgress::InitializedSceneMain);
    using C = EventsHolderCommon;
    C::OnDefineDotProgress.Unsubscribe(this, &LayoutDotProgress::DefineDotProgress);
    C::OnWinDotModeProgression.Unsubscribe(this, &LayoutDotProgress::WinDotModeProgression);
    C::OnNormalDotModeProgression.Unsubscribe(this, &LayoutDotProgress::NormalDotModeProgression);
    CanvasElementAbstract::UnsubscribeFromEventsBeforeDisable();
}

void LayoutDotProgress::OnDisable() {
    CanvasElementAbstract::OnDisable();
    for (const auto& dot : _parts.dotCurrentLevel)
        if (DotLevelObject* found = dot.Get()) found->SetObjectActivity(false);
}

void LayoutDotProgress::InitializedSceneMain() {
    StartCoroutine(UpdateProgress());
}

// Level 11 passes, as 11 % 10 is 1, provided the last game was won and 11 is not in the list yet.
// Level 1 is kept out by level > 1, and an empty list gives no chest at all.
bool LayoutDotProgress::ChestIsDue() {
    const std::vector<int>& unlocked = AccessorPlayerData::UnlockGiftLevels();
    const int level = AccessorPlayerData::MaxAvailableLevel();
    return !unlocked.empty() && level > 1 && level % 10 == 1 &&
           AccessorPlayerData::LastPlayedLevelWinStatus() &&
           std::find(unlocked.begin(), unlocked.end(), level) == unlocked.end();
}

engine::Routine LayoutDotProgress::UpdateProgress() {
    EventsHolderBlocker::ActivateBlocker();
    const float delay =
        _isOnlyOpened ? FirstUpdateDelay : AccessorGameSessionSettings::DotProgressionUpdaterAfterWin();
    co_await engine::WaitForSeconds(delay);
    _isOnlyOpened = false;
    // The level is recorded before the chest runs, so a later update at level 11 finds it and only
    // redraws.
    if (ChestIsDue()) {
        // Written with the next save of the player data.
        AccessorPlayerData::UnlockGiftLevels().push_back(AccessorPlayerData::MaxAvailableLevel());
        StartCoroutine(ActivationChestReward());
    } else {
        EventsHolderCommon::DefineDotProgress();
    }
}

engine::Routine LayoutDotProgress::ActivationChestReward() {
    // With eleven entries this is index 10, the place of the chest.
    MovePointerTo(static_cast<int>(_parts.dotCurrentLevel.size()) - 1);
    EventsHolderCommon::AnimationEndDotProgress();
    Log::LogOut("ActivationChestReward");
    const float delay = AccessorGameSessionSettings::DotProgressionUpdaterAfterWin() * 0.5f;
    co_await engine::WaitForSeconds(delay);
    Log::LogOut("ActivationChestReward 2");
    EventsHolderCommon::AnimationChestMapDotProgress();
}

void LayoutDotProgress::DefineDotProgress() {
    EventsHolderCommon::AnimationEndDotProgress();
    // Dropped before the early returns below, so a bar with too few dots does not leave the taps
    // blocked.
    EventsHolderBlocker::DeactivateBlocker();
    const int count = static_cast<int>(_parts.dotCurrentLevel.size());
    // Leaves out the last entry, which is locked below only when p is its index, as at level 20
    // with eleven entries.
    for (int i = 0; i + 1 < count; ++i)
        if (DotLevelObject* dot = Dot(i)) dot->SetLockedState();
    // p is the entry after the current level's: level 14 gives 4, so the pointer goes to entry 3,
    // entries 0 to 3 become active and 4 is locked; level 20 gives 10.
    int p = AccessorPlayerData::MaxAvailableLevel() % 10;
    if (p == 0) p = 10;
    // The remainder takes the sign of the level, so only a negative level returns here.
    if (p < 0) return;
    // Entry p itself must exist, not just p - 1: ten entries fail at level 10.
    if (p >= count) {
        engine::Debug::LogError("LayoutDotProgress: no dot " + std::to_string(p) + " for level " +
                                std::to_string(AccessorPlayerData::MaxAvailableLevel()));
        return;
    }
    MovePointerTo(p - 1);
    for (int j = p; j >= 0; --j) {
        DotLevelObject* dot = Dot(j);
        if (dot == nullptr) continue;
        if (j < p) {
            dot->SetActiveState();
        } else {
            dot->SetLockedState();
        }
    }
}

void LayoutDotProgress::WinDotModeProgression() {
    if (engine::GameObject* normal = _parts.normalModeDotProgressionObject.Get()) normal->SetActive(false);
    if (engine::GameObject* pointer = _parts.currentLevelProgressionHelper.Get()) pointer->SetActive(false);
    if (engine::GameObject* win = _parts.winModeDotProgressionObject.Get()) win->SetActive(true);
}

void LayoutDotProgress::NormalDotModeProgression() {
    if (engine::GameObject* normal = _parts.normalModeDotProgressionObject.Get()) normal->SetActive(true);
    if (engine::GameObject* pointer = _parts.currentLevelProgressionHelper.Get()) pointer->SetActive(true);
    if (engine::GameObject* win = _parts.winModeDotProgressionObject.Get()) win->SetActive(false);
}

void LayoutDotProgress::MovePointerTo(int index) {
    engine::GameObject* pointer = _parts.currentLevelProgressionHelper.Get();
    const DotLevelObject* dot = Dot(index);
    if (pointer == nullptr || dot == nullptr) return;
    engine::Transform& transform = pointer->GetTransform();
    const engine::Vector3 from = transform.Position();
    transform.SetPosition({from.x, from.y, 0.0f});
    const engine::Vector3 to = dot->GetTransform().Position();
    // Ends a move still running, so two tweens do not pull the pointer to different places.
    engine::Tweens::Kill(transform);
    engine::Tweens::Move(transform, {to.x, to.y, 0.0f}, _parts.durationForDotAnimation);
}

DotLevelObject* LayoutDotProgress::Dot(int index) const {
    if (index < 0 || index >= static_cast<int>(_parts.dotCurrentLevel.size())) return nullptr;
    return _parts.dotCurrentLevel[static_cast<std::size_t>(index)].Get();
}
