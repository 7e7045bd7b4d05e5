#pragma once

#include "ui/elements/CanvasElementAbstract.h"

// A screen layout. Layouts derived from it directly (the win layer) keep no back stack and hold no tap block.
class LayoutAbstract : public CanvasElementAbstract {
protected:
    LayoutAbstract() = default;
    LayoutAbstract(const LayoutAbstract&) = default;
};
