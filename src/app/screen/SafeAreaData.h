#pragma once

#include "core/singleton/Singleton.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// The device's safe area as four anchors (fractions of the screen), announced on the anchors-defined event
// once they are known.
class SafeAreaData final : public Singleton<SafeAreaData> {
public:
    // Stores the device's safe area.
    void Awake() override;
    // Works out the anchors when the safe area's bottom edge lies inside the screen, then raises
    // DefinedAnchors.
    void Start() override;

    const engine::Rect& Rect() const { return _rect; }
    float AnchorLeft() const { return _anchorLeft; }
    void SetAnchorLeft(float value) { _anchorLeft = value; }
    float AnchorBottom() const { return _anchorBottom; }
    void SetAnchorBottom(float value) { _anchorBottom = value; }
    float AnchorRight() const { return _anchorRight; }
    void SetAnchorRight(float value) { _anchorRight = value; }
    float AnchorTop() const { return _anchorTop; }
    void SetAnchorTop(float value) { _anchorTop = value; }

private:
    engine::Rect _rect;
    engine::Vector2 _safeAreaPositionStart;
    engine::Vector2 _safeAreaPositionEnd;
    float _anchorLeft = 0.0f;
    float _anchorBottom = 0.0f;
    float _anchorRight = 1.0f;
    float _anchorTop = 1.0f;
};
