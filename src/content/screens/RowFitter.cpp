#include "content/screens/RowFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace content {

float RowFitter::ScaleToFit(int count, float entryWidth, float spacing, float width) {
    if (count <= 0 || !(entryWidth > 0.0f) || !(width > 0.0f)) return 1.0f;
    const float needed = static_cast<float>(count) * entryWidth + static_cast<float>(count - 1) * spacing;
    return needed > width ? width / needed : 1.0f;
}

void RowFitter::LateUpdate() {
    engine::Transform& row = GetTransform();
    const engine::Transform* parent = row.Parent();
    if (parent == nullptr) return;
    int count = 0;
    float entryWidth = 0.0f;
    for (size_t i = 0; i < row.ChildCount(); ++i) {
        engine::GameObject& entry = row.GetChild(i).GetGameObject();
        if (!entry.ActiveSelf()) continue;
        if (count++ == 0) entryWidth = engine::RectTransform::Of(entry).SizeDelta().x;
    }
    const float width = engine::RectTransform::Of(parent->GetGameObject()).GetRect().width;
    const float scale = ScaleToFit(count, entryWidth, _spacing, width);
    if (row.LocalScale().x != scale) row.SetLocalScale({scale, scale, 1.0f});
    // The row's own rectangle grows to hold the entries (the list lines up what overflows from its left
    // edge), and the scale brings it back to the parent's width.
    engine::RectTransform& rect = engine::RectTransform::Of(GetGameObject());
    const float grow = scale < 1.0f ? width / scale - width : 0.0f;
    if (rect.SizeDelta().x != grow) rect.SetSizeDelta({grow, rect.SizeDelta().y});
}

}  // namespace content
