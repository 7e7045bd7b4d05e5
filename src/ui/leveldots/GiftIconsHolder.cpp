/*
 * Fills one gift line from what LayoutGift drew, once the chest animation raises its event. The
 * line's type picks the sprite and the amount; coins need no draw, while boosters and power-ups
 * find their sprite by the drawn index. LayoutGift has to draw before the event, or the index is
 * still the previous one.
 */
#include "ui/leveldots/GiftIconsHolder.h"

#include <string>

#include "core/events/EventsHolderCommon.h"
#include "ui/leveldots/LayoutGift.h"

namespace {

// Gives null for an index outside the list: index 2 with two sprites yields no picture instead of
// a read past the end.
GiftIconsHolder::SpritePtr At(const std::vector<GiftIconsHolder::SpritePtr>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

}  // namespace

void GiftIconsHolder::OnEnable() {
    EventsHolderCommon::OnGetGiftRewardProgressionChest.Subscribe(
        this, &GiftIconsHolder::GetGiftRewardProgressionChest);
}

void GiftIconsHolder::OnDisable() {
    EventsHolderCommon::OnGetGiftRewardProgressionChest.Unsubscribe(
        this, &GiftIconsHolder::GetGiftRewardProgressionChest);
}

void GiftIconsHolder::GetGiftRewardProgressionChest() {
    const LayoutGift* gift = LayoutGift::Instance();
    switch (_giftType) {
        case GiftType::Coins:
            Show(_sprites.coinSprite, LayoutGift::RewardAmountCoins);
            break;
        case GiftType::Boosters:
            // Without a LayoutGift there is no drawn index, so the line stays as it was.
            if (gift != nullptr)
                Show(At(_sprites.giftsBoosterSprites, gift->RandomBoosterEnum()),
                     LayoutGift::RewardAmountBoosters);
            break;
        case GiftType::Powerups:
            if (gift != nullptr)
                Show(At(_sprites.giftsPowerupSprites, gift->RandomPowerUpEnum()),
                     LayoutGift::RewardAmountPowerUp);
            break;
        case GiftType::None:
            break;
    }
}

void GiftIconsHolder::Show(const SpritePtr& sprite, int amount) {
    if (engine::Image* image = _giftImage.Get()) {
        image->SetSprite(sprite);
        image->GetGameObject().SetActive(true);
    }
    if (engine::UILabel* text = _textGiftAmount.Get()) text->SetText("x" + std::to_string(amount));
}
