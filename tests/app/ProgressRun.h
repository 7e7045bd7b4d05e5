#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/player/PlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "app/progress/EvilPlayerProgressContainer.h"
#include "app/settings/GameSessionSettingsContainerScriptObj.h"
#include "core/events/Event.h"
#include "engine/runtime/RuntimeOptions.h"
#include "support/HeadlessHarness.h"

namespace apptest {

// Headless options with the resources and data folders a test chooses (empty: the shipped data, a fresh
// folder).
engine::RuntimeOptions Options(const std::filesystem::path& resources = {},
                               const std::filesystem::path& data = {});

// Writes a text resource under a resources folder.
void WriteResource(const std::filesystem::path& resources, const std::string& path, const std::string& text);

// A run wired the way the game's scenes wire the progress side: the settings asset and the player data with
// its buffer, loaded and set on their holders. The player data is left unconstructed.
class ProgressRun {
public:
    explicit ProgressRun(engine::RuntimeOptions options = Options());

    // Constructs the player data from a new player's record with some changes.
    template <class Change>
    void ConstructPlayer(Change change) {
        EvilPlayerProgressContainer record = NewPlayer();
        change(record);
        playerData->Construct(record);
    }
    void ConstructPlayer() {
        ConstructPlayer([](EvilPlayerProgressContainer&) {});
    }
    EvilPlayerProgressContainer NewPlayer() const;

    support::HeadlessHarness harness;
    std::shared_ptr<GameSessionSettingsContainerScriptObj> settings;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<PlayerDataBuffer> buffer;
};

// Records every raise of a bus event while it exists.
template <class... Args>
class EventRecorder {
public:
    explicit EventRecorder(BasicEvent<void(Args...)>& event)
        : _event(event), _handler([this](Args... args) { calls.emplace_back(args...); }) {
        _event.Subscribe(_handler);
    }
    ~EventRecorder() { _event.UnsubscribeAll(_handler); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    int Count() const { return static_cast<int>(calls.size()); }

    std::vector<std::tuple<Args...>> calls;

private:
    BasicEvent<void(Args...)>& _event;
    Delegate<void(Args...)> _handler;
};

}  // namespace apptest
