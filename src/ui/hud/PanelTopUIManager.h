#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/Ref.h"

#include "ui/hud/CoinIcon.h"
#include "ui/hud/CoinsAmount.h"

// The coin icon and the coins of the top panel, for the flying coins that arrive there.
class PanelTopUIManager : public Singleton<PanelTopUIManager> {
public:
    PanelTopUIManager() = default;
    PanelTopUIManager(CoinIcon* coinIcon, CoinsAmount* coinsAmount)
        : _coinIcon(coinIcon), _coinsAmount(coinsAmount) {}

    CoinIcon* GetCoinIcon() const { return _coinIcon.Get(); }
    CoinsAmount* GetCoinsAmount() const { return _coinsAmount.Get(); }
    // A coin has arrived.
    void IncreaseCoinsAmount();

private:
    engine::Ref<CoinIcon> _coinIcon;
    engine::Ref<CoinsAmount> _coinsAmount;
};
