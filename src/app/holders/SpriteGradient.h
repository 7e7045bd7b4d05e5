#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// How a picture's colour gradient was authored: the colour keys, the sprite, the two end colours, the angle
// and whether the gradient ignores the picture's ratio. Nothing reads it; it keeps the authoring beside the
// picture it made.
class SpriteGradient : public engine::Component {
public:
    struct ColourKey {
        float time = 0.0f;
        engine::Color color = engine::Color::White();
    };

    SpriteGradient() = default;
    SpriteGradient(const SpriteGradient&) = default;

    // Authoring data.
    std::vector<ColourKey> _gradient;
    std::shared_ptr<const engine::Sprite> _sprite;
    engine::Color m_color1 = engine::Color::White();
    engine::Color m_color2 = engine::Color::White();
    float m_angle = 0.0f;
    bool m_ignoreRatio = true;
};
