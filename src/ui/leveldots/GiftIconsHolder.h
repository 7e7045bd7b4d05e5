#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"

// One line of the gift layout: when the chest has opened, shows what the level gift granted of its type (its
// picture is shown then).
class GiftIconsHolder : public engine::Component {
public:
    enum class GiftType { Coins = 0, Boosters = 1, Powerups = 2, None = 3 };
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    struct Sprites {
        SpritePtr coinSprite;
        // Indexed like GiftBoostersType and GiftPowerUpsType.
        std::vector<SpritePtr> giftsBoosterSprites;
        std::vector<SpritePtr> giftsPowerupSprites;
    };

    GiftIconsHolder() = default;
    GiftIconsHolder(GiftType type, Sprites sprites, engine::Image* giftImage, engine::UILabel* textGiftAmount)
        : _giftType(type),
          _sprites(std::move(sprites)),
          _giftImage(giftImage),
          _textGiftAmount(textGiftAmount) {}

    // Hears the gift-shows event while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void GetGiftRewardProgressionChest();

    GiftType GetGiftType() const { return _giftType; }

private:
    void Show(const SpritePtr& sprite, int amount);

    GiftType _giftType = GiftType::None;
    Sprites _sprites;
    engine::Ref<engine::Image> _giftImage;
    engine::Ref<engine::UILabel> _textGiftAmount;
};
