#pragma once

#include <memory>

#include "core/singleton/IReadyToUse.h"
#include "core/singleton/Singleton.h"
#include "engine/runtime/Routine.h"

class PlayerData;

// A starter for scenes without the splash: reads the progress file into its player data when started and
// marks itself ready (readiness registry) at the end of that frame.
class DataLoader final : public Singleton<DataLoader>, public IReadyToUse {
public:
    DataLoader() = default;
    explicit DataLoader(std::shared_ptr<PlayerData> scriptObjectPlayerData)
        : _scriptObjectPlayerData(std::move(scriptObjectPlayerData)) {}

    void Start() override;

private:
    engine::Routine MarkReadyAtEndOfFrame();

    std::shared_ptr<PlayerData> _scriptObjectPlayerData;
};
