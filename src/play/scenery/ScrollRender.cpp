/*
 * Sets the texture offset afresh from the total elapsed time, so switching the scrolling back on
 * jumps to where it would have been.
 */
#include "play/scenery/ScrollRender.h"

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"

void ScrollRender::Start() {
    rend = GetComponent<engine::Renderer>();
}

void ScrollRender::FixedUpdate() {
    engine::Renderer* renderer = rend.Get();
    if (!scroll || renderer == nullptr) return;
    const float t = engine::Time::ElapsedTime();
    renderer->GetMaterial().SetMainTextureOffset({t * horizontalScrollSpeed, t * verticalScrollSpeed});
}
