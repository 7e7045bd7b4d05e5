#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

// What a graphic needs to draw itself for its canvas.
struct UIDrawContext {
    RenderTarget& target;
    Matrix2D worldToTarget;  // the canvas's world space -> pixels of the target
    float alpha = 1.0f;      // the canvas groups' opacity above the graphic
};

// Base of everything a canvas draws: a colour, whether it takes pointer raycasts, and a colour tint that
// controls cross-fade to show their states. A graphic draws inside its object's RectTransform (added with it)
// while it is enabled on an active object under a shown canvas.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Raycasts hit the graphic wherever it covers, also where it is fully transparent.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Fades the tint over the colour to `target` over `duration` seconds (at once for 0), by real time when
    // ignoreTimeScale is set; without useAlpha the tint keeps its opacity.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    // The tint now (white unless faded).
    Color CurrentTint() const;

    RectTransform& GetRectTransform() const;
    // The nearest canvas above (or on) the object; null outside any canvas.
    Canvas* GetCanvas() const;

    // Draws the graphic; called by its canvas in hierarchy order with the clip of the masks above it set.
    virtual void Draw(const UIDrawContext& context) = 0;
    // Whether a point in the object's space hits the graphic; the default is its rectangle.
    virtual bool Raycast(Vector2 localPoint) const;
    // The size the graphic would like (a sprite's or a text's own size), for layouts and fitters.
    virtual Vector2 PreferredSize() const { return {}; }
    // Sizes the RectTransform to the preferred size.
    virtual void SetNativeSize() {}

    void Awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    // Colour to draw with: the colour, the tint and the groups' opacity.
    Color DrawColor(const UIDrawContext& context) const;
    // The object's space -> target pixels.
    Matrix2D LocalToTarget(const UIDrawContext& context) const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeStart = 0.0f;
    float _fadeDuration = 0.0f;
    bool _fadeRealtime = true;
};

}  // namespace engine
