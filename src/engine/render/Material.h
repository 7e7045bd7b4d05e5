#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// How a renderer is coloured and textured: a tint multiplied into everything it draws, a main texture
// (lines use it; sprites bring their own), and the texture's offset and repeat, which scroll and tile it.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<const Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { _mainTexture = std::move(texture); }
    // In fractions of the texture, y up; whole numbers change nothing.
    Vector2 MainTextureOffset() const { return _offset; }
    void SetMainTextureOffset(Vector2 offset) { _offset = offset; }
    Vector2 MainTextureScale() const { return _scale; }
    void SetMainTextureScale(Vector2 scale) { _scale = scale; }

private:
    std::string _name;
    Color _color = Color::White();
    std::shared_ptr<const Texture> _mainTexture;
    Vector2 _offset{};
    Vector2 _scale{1.0f, 1.0f};
};

}  // namespace engine
