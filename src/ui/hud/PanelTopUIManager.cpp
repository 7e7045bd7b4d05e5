/*
 * Plays the coin icon's buy animation on request, and throws without an icon.
 */
#include "ui/hud/PanelTopUIManager.h"

#include <stdexcept>

#include "ui/hud/CoinIcon.h"

void PanelTopUIManager::IncreaseCoinsAmount() {
    CoinIcon* icon = _coinIcon.Get();
    if (icon == nullptr) throw std::logic_error("The top panel has no coin icon");
    icon->LaunchBuyAnimation();
}
