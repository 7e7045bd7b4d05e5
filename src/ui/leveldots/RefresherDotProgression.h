#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

// The completed bar's strip: when shown it slides to the start pivot, then hands back to the normal bar and
// waits at the end pivot for the next time.
class RefresherDotProgression : public engine::Component {
public:
    RefresherDotProgression() = default;
    RefresherDotProgression(engine::RectTransform* containerRefreshObject,
                            engine::RectTransform* startDotObjectPivot,
                            engine::RectTransform* endDotObjectPivot, float dotAnimation)
        : _containerRefreshObject(containerRefreshObject),
          _startDotObjectPivot(startDotObjectPivot),
          _endDotObjectPivot(endDotObjectPivot),
          _dotAnimation(dotAnimation) {}

    void OnEnable() override;

private:
    void Refreshed();

    engine::Ref<engine::RectTransform> _containerRefreshObject;
    engine::Ref<engine::RectTransform> _startDotObjectPivot;
    engine::Ref<engine::RectTransform> _endDotObjectPivot;
    float _dotAnimation = 1.0f;
};
