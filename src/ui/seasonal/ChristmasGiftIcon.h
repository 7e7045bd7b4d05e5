/*
 * Gives ChristmasGiftBoxIcons access to the picture and text widgets of one gift. Either getter
 * may return null, so callers check the result before writing to it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"

// One gift of the opened box: its picture and amount.
class ChristmasGiftIcon : public engine::Component {
public:
    ChristmasGiftIcon() = default;
    ChristmasGiftIcon(const ChristmasGiftIcon&) = default;

    engine::Image* GiftIconImage() const { return _giftIconImage.Get(); }
    engine::UILabel* AmountGiftsText() const { return _amountGiftsText.Get(); }

    engine::Ref<engine::Image> _giftIconImage;
    engine::Ref<engine::UILabel> _amountGiftsText;
};
