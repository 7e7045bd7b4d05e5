/*
 * Sets up an anchor from level parameters and exposes its renderers to other code. Construct looks
 * up the colour entry for the target kind, then applies position, colour and rope in one pass. The
 * getters resolve the stored references again on each call.
 */
#include "field/Anchor.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "level/IAnchorParameters.h"
#include "level/InterfaceRef.h"
#include "level/LevelStorage.h"

void Anchor::Construct(const IAnchorParameters& parameterContainer) {
    const auto entry = std::find_if(_colorData.begin(), _colorData.end(), [&](const ColorData& data) {
        return data._targetId == parameterContainer.TargetObjectId();
    });
    // Leaves before anything is changed, so a fresh anchor keeps kind Non, amount 0 and stage -1.
    // With duplicate entries the first one wins.
    if (entry == _colorData.end()) return;
    _targetObjectId = entry->_targetId;
    _amountToCollect = parameterContainer.TargetObjectAmount();
    engine::Transform& transform = GetTransform();
    transform.SetEulerAngles({0.0f, 0.0f, parameterContainer.AnchorRotation()});
    const engine::Vector2 position = parameterContainer.AnchorPosition();
    transform.SetPosition({position.x, position.y, 0.0f});
    const engine::Vector2 wheelPosition = parameterContainer.WheelPosition();
    // Placed after the anchor, whose own move would carry along a wheel parented to it.
    if (engine::GameObject* wheel = _wheel.Get())
        wheel->GetTransform().SetPosition({wheelPosition.x, wheelPosition.y, 0.0f});
    for (engine::SpriteRenderer* renderer : ResolveRefs(_spriteRenderers)) {
        if (renderer != nullptr) renderer->SetColor(entry->_color);
    }
    if (engine::LineRenderer* rope = _rope.Get()) {
        std::vector<engine::Vector3> points;
        for (const engine::Vector3& point : parameterContainer.RopePoints())
            points.push_back({point.x, point.y, 0.0f});
        rope->SetUseWorldSpace(true);
        rope->SetPositions(std::move(points));
    }
    // Needs a current level; the stage is judged from the wheel, not the anchor.
    _stage = LevelStorage::Require().CurrentLevel()->NearestStage(wheelPosition);
}

std::optional<std::vector<engine::SpriteRenderer*>> Anchor::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

// The optional is filled even when the list is empty.
std::optional<std::vector<engine::LineRenderer*>> Anchor::GetLineRenderers() const {
    return ResolveRefs(_lineRenderers);
}
