#pragma once

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// The chest inside the gift layout: closed with "tap to continue" when shown; a tap plays "OpenChest", whose
// events swap in the opened sprite with its shine ("AnimationEventChangedSprite") and, at the end, hide the
// hint and show the gift lines ("AnimationEventDisableTappingText").
class DotProgressionGiftAnimation : public engine::Component {
public:
    static constexpr const char* OpenChestClip = "OpenChest";
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    struct Parts {
        engine::Ref<engine::Image> chestImage;
        SpritePtr openedChestSprite;
        SpritePtr closedChestSprite;
        engine::Ref<engine::GameObject> animatedShineObject;
        engine::Ref<engine::Animation> animation;
        engine::Ref<engine::GameObject> textTaptocontinueObject;
    };

    DotProgressionGiftAnimation() = default;
    explicit DotProgressionGiftAnimation(Parts parts) : _parts(std::move(parts)) {}

    void OnEnable() override;

    // The tap on the chest.
    void OpenChest();
    void AnimationEventChangedSprite();
    void AnimationEventDisableTappingText();
    void OnGetGiftRewardProgressionChest();
    void OnDefineDotProgress();

private:
    Parts _parts;
};
