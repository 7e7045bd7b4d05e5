#pragma once

#include <array>

#include "core/singleton/Singleton.h"
#include "ui/leveldots/GiftPassedObject.h"

// The level gift of the gift layout: each time the layout shows, it grants the coins, one booster and one
// power-up, the kinds drawn at random; the gift lines read what was drawn.
class LayoutGift : public Singleton<LayoutGift> {
public:
    static constexpr int RewardAmountCoins = 25;
    static constexpr int RewardAmountBoosters = 1;
    static constexpr int RewardAmountPowerUp = 1;
    static constexpr std::array<GiftBoostersType, 2> giftBoostersTypes{GiftBoostersType::Row,
                                                                       GiftBoostersType::Cross};
    static constexpr std::array<GiftPowerUpsType, 2> giftPowerUpsTypes{GiftPowerUpsType::Pistol,
                                                                       GiftPowerUpsType::Fan};

    // Drops the tap blocker, then grants the gift.
    void OnEnable() override;

    // The indices last drawn (0 before any gift).
    int RandomBoosterEnum() const { return _randomBoosterEnum; }
    int RandomPowerUpEnum() const { return _randomPowerUpEnum; }
    const GiftPassedObject& GiftPassed() const { return _giftPassedObject; }

private:
    int _randomBoosterEnum = 0;
    int _randomPowerUpEnum = 0;
    GiftPassedObject _giftPassedObject;
};
