/*
 * Holds the picture and label that GiftTimeIconsHolder fills for one icon, and hands them out
 * without changing them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/widgets/TextManager.h"

// One icon of the gift-time pop-up: a picture and its text.
class GiftIcon : public engine::Component {
public:
    GiftIcon() = default;
    GiftIcon(engine::Image* giftImage, TextManager* textManager)
        : _giftImage(giftImage), _textManager(textManager) {}

    // Callers test both getters for null, as an icon may lack either part.
    engine::Image* GiftImage() const { return _giftImage.Get(); }
    ::TextManager* TextManager() const { return _textManager.Get(); }

private:
    engine::Ref<engine::Image> _giftImage;
    engine::Ref<::TextManager> _textManager;
};
