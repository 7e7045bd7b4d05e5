#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

// The black band above the safe area: hidden at first; on Android, once the anchors are known and the safe
// area stops below the top, it fills the strip above it.
class SafeAreaController final : public engine::Component {
public:
    SafeAreaController() = default;
    explicit SafeAreaController(engine::Ref<engine::RectTransform> blackAreaTop)
        : _blackAreaTop(std::move(blackAreaTop)) {}

    // Subscribes to the anchors-defined event for the rest of its life and hides the band.
    void Awake() override;
    void DefinedAnchors();

private:
    engine::Ref<engine::RectTransform> _blackAreaTop;
};
