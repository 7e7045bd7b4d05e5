#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

// Fits its own rectangle to the safe area when created, giving back a quarter of the bottom inset and a tenth
// of the top inset.
class SafeAreaScale final : public engine::Component {
public:
    void Awake() override;

    // The safe area `safeArea` of a screen `screenHeight` pixels high, widened as above; unchanged when it is
    // as tall as the screen.
    static engine::Rect FittedSafeArea(engine::Rect safeArea, float screenHeight);

    const engine::Rect& LastSafeArea() const { return _lastSafeArea; }

private:
    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
};
