/*
 * Grants the level gift on enable and remembers the two drawn indices for GiftIconsHolder; every
 * further enable draws and grants again.
 */
#include "ui/leveldots/LayoutGift.h"

#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/tools/RandomeGenerator.h"

void LayoutGift::OnEnable() {
    EventsHolderBlocker::DeactivateBlocker();
    using D = EventsHolderPlayerData;
    D::ChangeCoinAmount(RewardAmountCoins);
    // The index is kept because GiftIconsHolder picks its sprite with it, so array and sprite list
    // need the same order: 0 is Row, 1 is Cross.
    _randomBoosterEnum = RandomeGenerator::GetRandomeValue(0, static_cast<int>(giftBoostersTypes.size()));
    if (giftBoostersTypes[static_cast<std::size_t>(_randomBoosterEnum)] == GiftBoostersType::Row) {
        D::ChangeBoosterRowAmount(RewardAmountBoosters);
    } else {
        D::ChangeBoosterCrossAmount(RewardAmountBoosters);
    }
    _randomPowerUpEnum = RandomeGenerator::GetRandomeValue(0, static_cast<int>(giftPowerUpsTypes.size()));
    if (giftPowerUpsTypes[static_cast<std::size_t>(_randomPowerUpEnum)] == GiftPowerUpsType::Pistol) {
        D::ChangePowerUpsPistolAmount(RewardAmountPowerUp);
    } else {
        D::ChangePowerUpsFanAmount(RewardAmountPowerUp);
    }
}
