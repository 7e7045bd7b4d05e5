/*
 * Switches an object's sprite renderers together. A missing list is an error, while an empty one
 * simply does nothing.
 */
#include "level/ISpriteRenderUtilityExtention.h"

#include <stdexcept>

#include "engine/render/SpriteRenderer.h"

void ISpriteRenderUtilityExtention::SpriteRendererVisualState(
    const ISpriteRenderUtility& iSpriteRenderUtility, bool state) {
    const auto renderers = iSpriteRenderUtility.GetAllSpriteRenderers();
    if (!renderers) throw std::logic_error("SpriteRendererVisualState: the object keeps no sprite renderers");
    for (engine::SpriteRenderer* renderer : *renderers) {
        // A destroyed renderer reads null and is skipped, so the others still switch.
        if (renderer != nullptr) renderer->SetEnabled(state);
    }
}
