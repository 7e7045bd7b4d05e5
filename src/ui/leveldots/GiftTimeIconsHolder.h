#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/holders/GiftIconsContentScriptableObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/leveldots/GiftIcon.h"

// The gift-time pop-up's content: each time it shows, it grants the pack (three of each power-up, three hours
// of infinite lives, three of each booster) and shows it on its three icons.
class GiftTimeIconsHolder : public engine::Component {
public:
    static constexpr int PackAmount = 3;
    static constexpr std::int64_t InfinityLivesSeconds = 10800;

    GiftTimeIconsHolder() = default;
    GiftTimeIconsHolder(std::shared_ptr<const GiftIconsContentScriptableObject> containerSprites,
                        GiftIcon* first, GiftIcon* second, GiftIcon* third)
        : _containerSprites(std::move(containerSprites)),
          _firstGiftTimeIcon(first),
          _secondGiftTimeIcon(second),
          _thirdGiftTimeIcon(third) {}

    // Hides the icons, then grants and shows the pack.
    void OnEnable() override;

    // Bound in the pop-up: show or hide an icon's object.
    static void EnableObject(engine::GameObject& object) { object.SetActive(true); }
    static void DisableObject(engine::GameObject& object) { object.SetActive(false); }
    // Grants infinite lives for that long and shows it on the second icon.
    void AddInfinityLivesTimePack(std::int64_t seconds);

    // s seconds as the icon writes them: "3h", "1.5h", "30m", "45s".
    static std::string DurationText(std::int64_t seconds);

private:
    static void ShowIcon(GiftIcon* icon, const std::string& text,
                         const GiftIconsContentScriptableObject::SpritePtr& sprite);
    GiftIconsContentScriptableObject::SpritePtr Sprite(
        GiftIconsContentScriptableObject::SpritePtr GiftIconsContentScriptableObject::*member) const;

    std::shared_ptr<const GiftIconsContentScriptableObject> _containerSprites;
    engine::Ref<GiftIcon> _firstGiftTimeIcon;
    engine::Ref<GiftIcon> _secondGiftTimeIcon;
    engine::Ref<GiftIcon> _thirdGiftTimeIcon;
};
