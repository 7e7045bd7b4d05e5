/*
 * Walks the direct children at each enabling and redraws the look of those with a sprite renderer;
 * other children and deeper descendants are left alone.
 */
#include "play/scenery/GameSceneCloudSpawner.h"

#include "core/tools/DecorationRandom.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// An index from 0 to count - 1, the upper end excluded.
template <class T>
const T* Drawn(const std::vector<T>& entries) {
    // The null result for an empty array makes the caller keep the picture's present sprite or
    // material.
    if (entries.empty()) return nullptr;
    const int index = DecorationRandom::Source().Range(0, static_cast<int>(entries.size()) - 1);
    return &entries[static_cast<std::size_t>(index)];
}

}  // namespace

void GameSceneCloudSpawner::OnEnable() {
    engine::Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform* child = &transform.GetChild(i);
        auto* picture = child->GetGameObject().GetComponent<engine::SpriteRenderer>();
        if (picture == nullptr) continue;
        if (const auto* sprite = Drawn(_cloudSpriteArray)) picture->SetSprite(*sprite);
        if (const auto* material = Drawn(_shaderMaterial)) picture->SetSharedMaterial(*material);
        // One draw serves both axes, so the picture is scaled evenly in width and height.
        const float s = DecorationRandom::Source().Range(sizeX, sizeY);
        child->SetLocalScale({s, s, 0.0f});
    }
}
