/*
 * Keeps one shared sprite pointer per gift icon, each null until a sprite is assigned, and has no
 * logic of its own.
 */
#pragma once

#include <memory>

#include "app/assets/DataAsset.h"

namespace engine {
// A forward declaration is enough here, since a shared_ptr member can name an incomplete type.
class Sprite;
}

// The sprites of the gift rewards, read by the gift screens.
class GiftIconsContentScriptableObject : public DataAsset {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    SpritePtr _infinityLivesSprite;
    SpritePtr _coinsSprite;
    SpritePtr _lineRowBoosterSprite;
    SpritePtr _crossBoosterSprite;
    SpritePtr _mineBombBoosterSprite;
    SpritePtr _pistolSprite;
    SpritePtr _rocketsSprite;
    SpritePtr _fanSprite;
    SpritePtr _giftTimePowerUpsPackSprites;
    SpritePtr _giftTimeBoostesPackSprites;
    SpritePtr _giftTimeInfinityLivesSprite;
};
