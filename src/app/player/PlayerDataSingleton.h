#pragma once

#include <memory>

#include "app/player/PlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/singleton/IReadyToUse.h"
#include "core/singleton/Singleton.h"

// The one holder of the player-data asset and the per-level buffer; AccessorPlayerData and
// AccessorPlayerDataBuffer read through it.
class PlayerDataSingleton : public Singleton<PlayerDataSingleton>, public IReadyToUse {
public:
    PlayerDataSingleton() = default;
    PlayerDataSingleton(std::shared_ptr<::PlayerData> playerData, std::shared_ptr<::PlayerDataBuffer> buffer)
        : _playerData(std::move(playerData)), _playerDataBudder(std::move(buffer)) {}

    // Counts the references that are set; logs an error when one is missing.
    void OnEnable() override;

    const std::shared_ptr<::PlayerData>& PlayerData() const { return _playerData; }
    void SetPlayerData(std::shared_ptr<::PlayerData> playerData) { _playerData = std::move(playerData); }
    const std::shared_ptr<::PlayerDataBuffer>& PlayerDataBuffer() const { return _playerDataBudder; }
    void SetPlayerDataBuffer(std::shared_ptr<::PlayerDataBuffer> buffer) {
        _playerDataBudder = std::move(buffer);
    }

private:
    std::shared_ptr<::PlayerData> _playerData;
    std::shared_ptr<::PlayerDataBuffer> _playerDataBudder;
    int controlPointsMaxVal = 2;
    // Grows with every enabling and is never reset, so only the first enabling can report a missing asset.
    int controlPoints = 0;
};
