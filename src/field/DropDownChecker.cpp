/*
 * Stretches a rope between two buoys and resolves the stored renderer handles for callers. Each
 * buoy and the rope is resolved separately, so a missing one skips only its own step.
 */
#include "field/DropDownChecker.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "level/InterfaceRef.h"

void DropDownChecker::Construct(engine::Vector2 leftBuoyPosition, engine::Vector2 rightBuoyPosition,
                                const std::optional<std::vector<engine::Vector3>>& ropePoints) {
    if (engine::GameObject* left = _leftBuoy.Get())
        left->GetTransform().SetPosition({leftBuoyPosition.x, leftBuoyPosition.y, 0.0f});
    if (engine::GameObject* right = _rightBuoy.Get())
        right->GetTransform().SetPosition({rightBuoyPosition.x, rightBuoyPosition.y, 0.0f});
    engine::LineRenderer* rope = _rope.Get();
    if (rope == nullptr) return;
    // The buoy positions are the rope's own ends: two inner points give a rope of four, no points
    // a straight line of two.
    std::vector<engine::Vector3> points{{leftBuoyPosition.x, leftBuoyPosition.y, 0.0f}};
    if (ropePoints) points.insert(points.end(), ropePoints->begin(), ropePoints->end());
    points.push_back({rightBuoyPosition.x, rightBuoyPosition.y, 0.0f});
    // The points are world positions, so the line must not be read relative to its own object.
    rope->SetUseWorldSpace(true);
    rope->SetPositions(std::move(points));
}

std::optional<std::vector<engine::SpriteRenderer*>> DropDownChecker::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

std::optional<std::vector<engine::LineRenderer*>> DropDownChecker::GetLineRenderers() const {
    return ResolveRefs(_lineRenderers);
}
