#pragma once

#include "engine/anim/PropertyBinder.h"

namespace content {

// Lets clips fade screen elements: "canvasGroup.alpha" writes the alpha of the object's CanvasGroup.
class CanvasGroupAlphaBinder final : public engine::PropertyBinder {
public:
    // Registers the binder once per process; later calls do nothing.
    static void Register();

    FloatSetter BindFloat(engine::GameObject& target, std::string_view channel) const override;
};

}  // namespace content
