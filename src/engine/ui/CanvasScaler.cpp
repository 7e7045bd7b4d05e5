/*
 * Turns a screen size into a canvas scale factor and has the canvas on the same object refresh
 * whenever a setting changes. The canvas then calls back into ScaleFor from UpdateRootRect, so
 * setters store their value before calling Apply.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _scaleMode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    _scaleFactor = std::max(factor, 0.01f);
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // A zero side would divide by zero; keep the smallest meaningful size.
    _referenceResolution = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Mathf::Clamp01(match);
    Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    _referencePixelsPerUnit = std::max(pixelsPerUnit, 0.0001f);
    Apply();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // An empty screen would send zero into the logarithms below.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    float byWidth = screenSize.x / _referenceResolution.x;
    float byHeight = screenSize.y / _referenceResolution.y;
    // On a 1600 by 600 screen with an 800 by 600 reference the ratios are 2 and 1. Expand takes 1
    // for a canvas of 1600 by 600, Shrink takes 2 for one of 800 by 300.
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space makes a half-way match treat doubling and halving alike.
    float logWeighted = Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), _matchWidthOrHeight);
    // Ratios of 2 and 0.5 matched half-way have logarithms 1 and -1, which blend to 0 and give a
    // factor of 1.
    return std::pow(2.0f, logWeighted);
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
        canvas->UpdateRootRect();
}

}  // namespace engine
