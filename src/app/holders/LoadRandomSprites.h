#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// Shows one of its sprites, drawn anew each time it is enabled, in its image. The draw runs from the first
// sprite up to, not including, the last: the last one is the authoring data's spare and never shows (with
// one sprite that one shows). Draws on the decoration stream, so showing a screen never shifts play.
class LoadRandomSprites : public engine::Component {
public:
    LoadRandomSprites() = default;
    LoadRandomSprites(const LoadRandomSprites&) = default;

    void OnEnable() override;

    // Authoring data.
    std::vector<std::shared_ptr<const engine::Sprite>> _spritesArray;
    engine::Ref<engine::Image> _imageReference;
};
