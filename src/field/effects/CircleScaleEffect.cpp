/*
 * A single coroutine waits a second, builds an endless grow-and-shrink sequence and ends; after
 * that the tweens do all the work and the flag stays true.
 */
#include "field/effects/CircleScaleEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

engine::Routine CircleScaleEffect::Pulse() {
    co_await engine::WaitForSeconds(1.0f);
    engine::Transform& transform = GetTransform();
    // Read after the wait, so both steps build on the size the circle has then: from (1, 1, 1) it
    // grows to (2, 2, 2) and returns to (1, 1, 1).
    const engine::Vector3 scale = transform.LocalScale();
    engine::Sequence& mySequence = engine::Tweens::NewSequence();
    mySequence.Append(engine::Tweens::Scale(transform, scale + engine::Vector3::One(), 1.0f));
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite != nullptr) {
        // Join runs the colour alongside the scale tween appended just before it, so it has to
        // follow that Append.
        mySequence.Join(engine::Tweens::Property(*sprite, &engine::SpriteRenderer::GetColor,
                                                 &engine::SpriteRenderer::SetColor, engine::Color::White(),
                                                 1.0f));
    }
    mySequence.Append(engine::Tweens::Scale(transform, scale, 1.0f));
    if (sprite != nullptr) {
        mySequence.Join(engine::Tweens::Property(*sprite, &engine::SpriteRenderer::GetColor,
                                                 &engine::SpriteRenderer::SetColor,
                                                 engine::Color::White().WithAlpha(0.0f), 1.0f));
    }
    mySequence.SetLoops(engine::Tween::Endless);
    mySequence.SetTarget(*this);
    _pulsing = true;
}
