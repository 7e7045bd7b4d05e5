#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// Sets the scale factor of the root canvas on its object: a constant one, or one that fits a reference
// resolution to the screen, matching its width, its height or a blend of both.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode {
        // Blends between matching the width (0) and the height (1), on a logarithmic scale.
        MatchWidthOrHeight,
        // The whole reference resolution fits: the canvas is at least as large as the reference.
        Expand,
        // The canvas is at most as large as the reference on either side.
        Shrink,
    };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    // The factor in ConstantPixelSize mode.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    // The canvas scale factor for a screen of this many pixels.
    float ScaleFor(Vector2 screenSize) const;

    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();

    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
