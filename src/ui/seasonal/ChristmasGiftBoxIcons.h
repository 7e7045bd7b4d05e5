#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/seasonal/ChristmasGiftIcon.h"

class GiftIconsContentScriptableObject;

// The gifts of the opened seasonal box. Each time they show, the reward of the next step (by the steps
// already received) is granted through the player-data changes, shown on the two icons, and the step count
// rises by one. A count past the table grants nothing and leaves the icons as they were.
class ChristmasGiftBoxIcons : public engine::Component {
public:
    // One gift line of a reward: its text and which sprite of the gift sprites shows it.
    struct Gift {
        std::string text;
        std::shared_ptr<const engine::Sprite> GiftIconsContentScriptableObject::*sprite;
    };
    // A reward step: what it grants and its one or two gifts.
    struct Reward {
        std::function<void()> grant;
        Gift first;
        std::optional<Gift> second;
    };
    // The rewards of the steps, in order.
    static const std::vector<Reward>& Rewards();

    ChristmasGiftBoxIcons() = default;
    ChristmasGiftBoxIcons(const ChristmasGiftBoxIcons&) = default;

    void OnEnable() override;
    void OnDisable() override;
    // The gift icons' animation starts (switches the animator on).
    void ChirstmasEnablingGiftIcons();

    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<const GiftIconsContentScriptableObject> _spriteContainer;
    engine::Ref<ChristmasGiftIcon> _firstChristmasGiftIcon;
    engine::Ref<ChristmasGiftIcon> _secondChristmasGiftIcon;

private:
    void Show(ChristmasGiftIcon* icon, const Gift& gift) const;
};
