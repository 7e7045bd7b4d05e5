#pragma once

#include "engine/scene/Component.h"

// Initialises the screen elements below its object.
class InitializerCanvasElementsAbstract : public engine::Component {
public:
    // Runs DefineInBuild on every CanvasElementAbstract on this object and below it, inactive ones included,
    // depth first with a parent before its children.
    virtual void InitializeCanvasElements();

protected:
    InitializerCanvasElementsAbstract() = default;
    InitializerCanvasElementsAbstract(const InitializerCanvasElementsAbstract&) = default;
};
