#pragma once

#include "level/ISpriteRenderUtility.h"

// Operations on every object with the sprite capability.
class ISpriteRenderUtilityExtention {
public:
    // Enables or disables each of the object's sprite renderers, in order. Throws std::logic_error when the
    // object keeps no renderer list.
    static void SpriteRendererVisualState(const ISpriteRenderUtility& iSpriteRenderUtility, bool state);
};
