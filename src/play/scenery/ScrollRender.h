#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Scrolls its renderer's main texture with the game time: each physics step the offset becomes the time
// times the two speeds, while `scroll` is set.
class ScrollRender : public engine::Component {
public:
    ScrollRender() = default;
    ScrollRender(const ScrollRender&) = default;

    void Start() override;
    void FixedUpdate() override;
    // Bound in the scene data: switches the scrolling on or off.
    void DoActivateTrigger() { scroll = !scroll; }

    // Editor-set fields.
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;

private:
    engine::Ref<engine::Renderer> rend;
};
