#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode {
    Stretch,  // the material's texture once along the whole line
    Tile,     // repeated once per world unit of length
};

// A polyline of some width (changing from start to end) and colour (likewise), in world space or in its
// object's space; closed when looping. The material's main texture, if any, runs along it.
class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Ignored (with an error in the log) outside 0..PositionCount()-1.
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& GetPositions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) { _endColor = color; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    LineTextureMode TextureMode() const { return _textureMode; }
    void SetTextureMode(LineTextureMode mode) { _textureMode = mode; }

    void Draw(const DrawContext& context) override;
    std::optional<Rect> WorldBounds() const override;

private:
    std::vector<Vector2> WorldPoints() const;

    std::vector<Vector3> _positions;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    float _widthMultiplier = 1.0f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _useWorldSpace = true;
    bool _loop = false;
    LineTextureMode _textureMode = LineTextureMode::Stretch;
};

}  // namespace engine
