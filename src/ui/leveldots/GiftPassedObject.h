#pragma once

// The kinds a level gift draws from, in value order.
enum class GiftBoostersType { Row = 0, Cross = 1 };
enum class GiftPowerUpsType { Pistol = 0, Fan = 1 };

enum class GiftPassedLevelType {
    Level10 = 0,
    Level20 = 1,
    Level30 = 2,
    Level40 = 3,
    Level50 = 4,
    Level60 = 5,
    Level70 = 6,
    Level80 = 7,
    Level90 = 8,
    Level100 = 9,
    None = 10
};

// A record of one granted level gift.
struct GiftPassedObject {
    GiftPassedLevelType giftPassedLevelType = GiftPassedLevelType::None;
    int level = 0;
    int coin = 0;
    GiftBoostersType giftBoostersType = GiftBoostersType::Row;
    int amountOfBooster = 0;
    GiftPowerUpsType giftPowerUpsType = GiftPowerUpsType::Pistol;
    int amountOfPowerUp = 0;
};
