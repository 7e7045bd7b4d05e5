/*
 * Grants the gift-time pack through player data events and mirrors it on three icons: power-ups on
 * the first, infinite lives on the second, boosters on the third. OnEnable does both, so every
 * enable grants the pack again. The grants do not depend on the display, since a missing icon,
 * image or sprite container is only skipped or shown as no sprite.
 */
#include "ui/leveldots/GiftTimeIconsHolder.h"

#include <sstream>

#include "core/events/EventsHolderPlayerData.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace {

// The default stream format keeps six significant digits and drops trailing zeros: 3.0 gives "3",
// 1.5 gives "1.5".
std::string Shortest(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void GiftTimeIconsHolder::OnEnable() {
    for (const auto& icon : {_firstGiftTimeIcon, _secondGiftTimeIcon, _thirdGiftTimeIcon})
        if (GiftIcon* found = icon.Get()) found->GetGameObject().SetActive(false);
    using D = EventsHolderPlayerData;
    using S = GiftIconsContentScriptableObject;
    D::ChangePowerUpsPistolAmount(PackAmount);
    D::ChangePowerUpsRocketsAmount(PackAmount);
    D::ChangePowerUpsFanAmount(PackAmount);
    ShowIcon(_firstGiftTimeIcon.Get(), "x" + std::to_string(PackAmount),
             Sprite(&S::_giftTimePowerUpsPackSprites));
    AddInfinityLivesTimePack(InfinityLivesSeconds);
    D::ChangeBoosterRowAmount(PackAmount);
    D::ChangeBoosterCrossAmount(PackAmount);
    D::ChangeBoosterMineAmount(PackAmount);
    ShowIcon(_thirdGiftTimeIcon.Get(), "x" + std::to_string(PackAmount),
             Sprite(&S::_giftTimeBoostesPackSprites));
}

void GiftTimeIconsHolder::AddInfinityLivesTimePack(std::int64_t seconds) {
    EventsHolderPlayerData::ChangeInfinityLifeTimer(seconds);
    ShowIcon(_secondGiftTimeIcon.Get(), DurationText(seconds),
             Sprite(&GiftIconsContentScriptableObject::_giftTimeInfinityLivesSprite));
}

// Uses the largest unit that reaches 1: 5400 s is 1.5 hours, "1.5h"; 1800 s is 0.5 hours, then 30
// minutes, "30m". Zero falls through to "0s".
std::string GiftTimeIconsHolder::DurationText(std::int64_t seconds) {
    const double hours = static_cast<double>(seconds) / 3600.0;
    if (hours >= 1.0) return Shortest(hours) + "h";
    const double minutes = hours * 60.0;
    if (minutes >= 1.0) return Shortest(minutes) + "m";
    return Shortest(minutes * 60.0) + "s";
}

void GiftTimeIconsHolder::ShowIcon(GiftIcon* icon, const std::string& text,
                                   const GiftIconsContentScriptableObject::SpritePtr& sprite) {
    if (icon == nullptr) return;
    icon->GetGameObject().SetActive(true);
    // Set before the image check, so an icon without an image still shows its text.
    if (::TextManager* label = icon->TextManager()) label->SetText(text);
    engine::Image* image = icon->GiftImage();
    if (image == nullptr) return;
    // Fits the image to the texture's size; without a texture the old size stays, but the sprite
    // is set anyway.
    if (sprite != nullptr && sprite->GetTexture() != nullptr) {
        const auto& texture = *sprite->GetTexture();
        engine::RectTransform::Of(image->GetGameObject())
            .SetSizeDelta({static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
    }
    image->SetSprite(sprite);
}

GiftIconsContentScriptableObject::SpritePtr GiftTimeIconsHolder::Sprite(
    GiftIconsContentScriptableObject::SpritePtr GiftIconsContentScriptableObject::*member) const {
    if (_containerSprites == nullptr) return nullptr;
    return (*_containerSprites).*member;
}
