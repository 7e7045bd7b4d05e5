#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a plain rectangle of its colour) drawn in its RectTransform:
//   Simple  stretched over the rectangle (optionally keeping the sprite's aspect);
//   Sliced  nine pieces: the corners keep their size, the edges and the centre stretch (SliceBorder);
//   Filled  only a share (FillAmount) of it, cut horizontally, vertically or radially from an origin.
// Sizes follow the canvas: a sprite's texel covers ReferencePixelsPerUnit / the sprite's PixelsPerUnit
// canvas units.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // The values FillOrigin takes for each fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };
    // Texels of the sprite that the sliced type keeps unstretched on each side.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        bool operator==(const Border&) const = default;
    };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // Drawn in place of the sprite while set (a control's pressed look, for instance).
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { _overrideSprite = std::move(sprite); }
    const std::shared_ptr<const Sprite>& ActiveSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // One of the origin values of the fill method, as a number.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { _fillCenter = fill; }
    const Border& SliceBorder() const { return _border; }
    void SetSliceBorder(Border border) { _border = border; }
    // Scales the sliced borders down (values above 1) or up.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Raycasts pass through where the sprite's opacity is below this (0: the whole rectangle takes them).
    float AlphaHitTestMinimumThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitThreshold = threshold; }

    // Sprite texels per canvas unit.
    float PixelsPerUnit() const;
    Vector2 PreferredSize() const override;
    // Sizes the rectangle to the sprite (anchors closed to a point, as a native size needs).
    void SetNativeSize() override;

    void Draw(const UIDrawContext& context) override;
    bool Raycast(Vector2 localPoint) const override;

private:
    // The rectangle to draw in, narrowed to the sprite's aspect when asked.
    Rect DrawRect() const;
    void DrawSliced(const UIDrawContext& context, const Sprite* sprite, const Rect& rect) const;
    void DrawFilled(const UIDrawContext& context, const Sprite* sprite, const Rect& rect) const;

    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<const Sprite> _overrideSprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    Border _border;
    float _pixelsPerUnitMultiplier = 1.0f;
    float _alphaHitThreshold = 0.0f;
};

}  // namespace engine
