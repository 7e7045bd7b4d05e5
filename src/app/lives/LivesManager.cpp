#include "app/lives/LivesManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/runtime/ErrorBoundary.h"

void LivesManager::Initialize() {
    if (_initialized) return;
    _initialized = true;
    using L = EventsHolderLivesManager;
    L::OnChangeLivesAmont.Subscribe(this, &LivesManager::ChangeLifeAmount);
    L::OnTakeLife.Subscribe(this, &LivesManager::TakeLife);
    L::OnReturnLife.Subscribe(this, &LivesManager::ReturnLife);
    L::OnBuyAllLives.Subscribe(this, &LivesManager::BuyAllLives);
    DefineLivesByTimer();
    StartCoroutine(RefillChecks());
}

engine::Routine LivesManager::RefillChecks() {
    for (;;) {
        co_await engine::WaitForSeconds(_delayInSeconds);
        // One failed check must not end the refill for the rest of the run.
        engine::RunGuarded("LivesManager refill check", [this] { DefineLivesByTimer(); });
    }
}

void LivesManager::DefineLivesByTimer() {
    const int most = AccessorGameSessionSettings::MaxLifeAmount();
    if (AccessorPlayerData::PlayerLifes() < most) {
        const std::int64_t period = AccessorGameSessionSettings::SecondsToRecieveLife();
        // The waited time counts as a 32-bit number; a clock set back reads as no time at all. The
        // difference is taken without overflow whatever the stored refill clock holds.
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(DeviceTimer::CpuSeconds(), AccessorPlayerData::LifeTimer(), &difference))
            difference = AccessorPlayerData::LifeTimer() < 0 ? std::numeric_limits<std::int64_t>::max()
                                                             : std::numeric_limits<std::int64_t>::min();
        const std::int64_t waited = std::clamp<std::int64_t>(
            difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // A refill period of 0 or less (a broken setting) refills nothing.
        const std::int64_t periods = period > 0 ? waited / period : 0;
        if (periods > 0) {
            ChangeLifeAmount(
                static_cast<int>(std::min<std::int64_t>(periods, std::numeric_limits<int>::max())));
            EventsHolderPlayerData::ChangeLifeTimer(AccessorPlayerData::LifeTimer() + periods * period);
        }
    }
    EventsHolderLivesManager::UpdatedLivesData();
}

void LivesManager::ChangeLifeAmount(int amount) {
    if (amount < 0) {
        // Lives never go below 0: a loss takes at most what is left.
        const int lives = AccessorPlayerData::PlayerLifes();
        const int loss = std::max(amount, -std::max(lives, 0));
        if (loss == 0) return;
        if (lives == AccessorGameSessionSettings::MaxLifeAmount()) {
            EventsHolderPlayerData::ChangeLifeTimer(DeviceTimer::CpuSeconds());
        }
        EventsHolderPlayerData::ChangeLifeAmount(loss, false);
        return;
    }
    if (amount == 0) return;
    const std::int64_t room =
        std::int64_t{AccessorGameSessionSettings::MaxLifeAmount()} - AccessorPlayerData::PlayerLifes();
    if (amount <= room) {
        EventsHolderPlayerData::ChangeLifeAmount(amount, false);
    } else if (room != 0) {
        // Above the maximum the room is negative, and the gain brings the lives down to the maximum.
        EventsHolderPlayerData::ChangeLifeAmount(static_cast<int>(std::max<std::int64_t>(room, INT32_MIN)),
                                                 false);
    }
}

void LivesManager::TakeLife() {
    if (AccessorPlayerData::InfinityLifeTimer() < DeviceTimer::CpuSeconds()) {
        ChangeLifeAmount(-1);
        _lifeIsTaked = true;
    }
}

void LivesManager::ReturnLife() {
    if (_lifeIsTaked) ChangeLifeAmount(1);
}

void LivesManager::BuyAllLives() {
    ChangeLifeAmount(AccessorGameSessionSettings::MaxLifeAmount());
    EventsHolderPlayerData::ChangeLifeTimer(DeviceTimer::CpuSeconds());
}
