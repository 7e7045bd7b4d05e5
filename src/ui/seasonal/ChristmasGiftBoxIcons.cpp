/*
 * Grants the next reward of the seasonal box and shows it on the two icons. OnEnable does all of
 * it: it reads the number of steps received, uses it as an index into Rewards, runs the grant,
 * fills the icons and raises the count. The later clip event merely switches the animator on.
 * Because enabling is what pays out, each time this component is enabled uses up a step.
 */
#include "ui/seasonal/ChristmasGiftBoxIcons.h"

#include "app/holders/GiftIconsContentScriptableObject.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderContent.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/GameObject.h"

namespace {

using Sprites = GiftIconsContentScriptableObject;
using P = EventsHolderPlayerData;

// The life timer is changed in seconds, so 15 * Minutes is 900 and 2 * Hours is 7200.
constexpr std::int64_t Minutes = 60;
constexpr std::int64_t Hours = 60 * Minutes;

}  // namespace

// The position in the table is the number of steps already received, so reordering entries changes
// what players in mid-event get next. The texts are not derived from the grants: an amount changed
// in a lambda must be changed in its text too. The table is built on the first call and then
// shared.
const std::vector<ChristmasGiftBoxIcons::Reward>& ChristmasGiftBoxIcons::Rewards() {
    static const std::vector<Reward> rewards = {
        {[] { P::ChangeInfinityLifeTimer(15 * Minutes); },
         {"15m", &Sprites::_infinityLivesSprite},
         std::nullopt},
        {[] { P::ChangeBoosterRowAmount(1); }, {"X1", &Sprites::_lineRowBoosterSprite}, std::nullopt},
        {[] { P::ChangePowerUpsPistolAmount(1); }, {"X1", &Sprites::_pistolSprite}, std::nullopt},
        {[] {
             P::ChangeInfinityLifeTimer(30 * Minutes);
             P::ChangeCoinAmount(50);
         },
         {"30m", &Sprites::_infinityLivesSprite},
         Gift{"x50", &Sprites::_coinsSprite}},
        {[] { P::ChangeCoinAmount(100); }, {"X100", &Sprites::_coinsSprite}, std::nullopt},
        {[] {
             P::ChangeBoosterCrossAmount(1);
             P::ChangePowerUpsFanAmount(1);
         },
         {"X1", &Sprites::_crossBoosterSprite},
         Gift{"x1", &Sprites::_fanSprite}},
        {[] {
             P::ChangeInfinityLifeTimer(2 * Hours);
             P::ChangeBoosterMineAmount(2);
         },
         {"2h", &Sprites::_infinityLivesSprite},
         Gift{"x2", &Sprites::_mineBombBoosterSprite}},
        {[] {
             P::ChangeCoinAmount(200);
             P::ChangePowerUpsRocketsAmount(2);
         },
         {"X200", &Sprites::_coinsSprite},
         Gift{"x2", &Sprites::_rocketsSprite}},
    };
    return rewards;
}

void ChristmasGiftBoxIcons::OnEnable() {
    EventsHolderContent::OnChirstmasEnablingGiftIcons.Subscribe(
        this, &ChristmasGiftBoxIcons::ChirstmasEnablingGiftIcons);
    ChristmasGiftIcon* first = _firstChristmasGiftIcon.Get();
    ChristmasGiftIcon* second = _secondChristmasGiftIcon.Get();
    // Both icons are switched on first, because an earlier reward with a single gift may have left
    // the second one hidden.
    if (first != nullptr) first->GetGameObject().SetActive(true);
    if (second != nullptr) second->GetGameObject().SetActive(true);

    const int received = AccessorPlayerData::LevelOfGiftReceived();
    const std::vector<Reward>& rewards = Rewards();
    // With 3 steps received, the entry at index 3 adds 1800 seconds of endless lives and 50 coins,
    // fills both icons, and the count becomes 4. The last of the eight entries is index 7, so a
    // count of 8 skips the block.
    if (received >= 0 && received < static_cast<int>(rewards.size())) {
        const Reward& reward = rewards[static_cast<size_t>(received)];
        reward.grant();
        Show(first, reward.first);
        if (reward.second) {
            Show(second, *reward.second);
        } else if (second != nullptr) {
            second->GetGameObject().SetActive(false);
        }
    }
    // Passes the new total, not an increment, and does so outside the range check.
    EventsHolderCommon::ChangeLevelOfGiftReceived(received + 1);
}

void ChristmasGiftBoxIcons::OnDisable() {
    EventsHolderContent::OnChirstmasEnablingGiftIcons.Unsubscribe(
        this, &ChristmasGiftBoxIcons::ChirstmasEnablingGiftIcons);
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void ChristmasGiftBoxIcons::ChirstmasEnablingGiftIcons() {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

// The sprite is a pointer to member, so the table needs no loaded sprites; it is resolved here
// against _spriteContainer. Without a container the text is still written.
void ChristmasGiftBoxIcons::Show(ChristmasGiftIcon* icon, const Gift& gift) const {
    if (icon == nullptr) return;
    if (engine::UILabel* text = icon->AmountGiftsText()) text->SetText(gift.text);
    if (engine::Image* image = icon->GiftIconImage(); image != nullptr && _spriteContainer != nullptr)
        image->SetSprite((*_spriteContainer).*gift.sprite);
}
