#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

// Base of the fitters that move a screen rectangle clear of a phone's notch.
class OffsetControllerAbstract : public engine::Component {
protected:
    OffsetControllerAbstract() = default;
    OffsetControllerAbstract(const OffsetControllerAbstract&) = default;

    engine::Ref<engine::RectTransform> _rectTransform;
};
