/*
 * Walks a canvas's objects depth first, laying each one out and collecting its graphics in one
 * pass. Opacity, raycast blocking and the clip rectangle travel down in a State passed by value,
 * so what an object changes reaches its children but not its siblings. At each object the layout
 * runs first, then its groups change the state, its graphics are listed, and its mask narrows the
 * clip for the children.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void RunLayoutControllers(GameObject& object) {
    std::vector<ILayoutController*> controllers;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsActiveAndEnabled()) continue;
        if (auto* controller = dynamic_cast<ILayoutController*>(&c)) controllers.push_back(controller);
    }
    // Own size first: a group places its children inside the size a fitter gave it.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](const ILayoutController* c) { return !c->ControlsChildren(); });
    for (ILayoutController* controller : controllers) controller->SetLayout();
}

// Takes all four corners because the map flips y and the rectangle may be rotated. The result is
// the upright box around them, so a rotated mask clips to that box. Edges at 10.4 and 20.6 round
// to 10 and 21, giving the 11 pixels with centres from 10.5 to 20.5.
PixelRect TargetBounds(const RectTransform& rect, const Matrix2D& worldToTarget) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Vector3& corner : rect.GetWorldCorners()) {
        Vector2 p = worldToTarget.MultiplyPoint(corner.XY());
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Whole pixels whose centres lie inside.
    int x0 = static_cast<int>(std::lround(minX)), y0 = static_cast<int>(std::lround(minY));
    int x1 = static_cast<int>(std::lround(maxX)), y1 = static_cast<int>(std::lround(maxY));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

std::vector<CanvasDrawItem> CanvasDrawList::Build(Canvas& canvas, const Matrix2D& worldToTarget) {
    std::vector<CanvasDrawItem> items;
    GameObject& root = canvas.GetGameObject();
    if (!root.ActiveInHierarchy()) return items;
    State state;
    // Groups above a nested canvas still apply to it.
    for (Transform* t = root.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        for (CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    RectTransform::Of(root).RefreshHierarchy();
    Visit(root, state, true, worldToTarget, items);
    return items;
}

void CanvasDrawList::Visit(GameObject& object, State state, bool isCanvasRoot, const Matrix2D& worldToTarget,
                           std::vector<CanvasDrawItem>& items) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    // A nested canvas that overrides sorting is a draw unit with its own list, so walking into it
    // here would draw its elements twice. The starting canvas is exempt, as it may be such a
    // canvas itself.
    if (!isCanvasRoot) {
        if (auto* nested = object.GetComponent<Canvas>();
            nested && (!nested->Enabled() || nested->OverrideSorting()))
            return;
    }
    // Has to come before the mask bounds and the children, which depend on the sizes and positions
    // set here.
    RunLayoutControllers(object);

    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        // With 0.5 from above and an alpha of 0.8 here, the result is 0.4, or 0.8 when the group
        // ignores its parents.
        if (group->IgnoreParentGroups()) {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    Mask* mask = object.GetComponent<Mask>();
    if (mask != nullptr && !mask->IsActiveAndEnabled()) mask = nullptr;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        // A hidden mask graphic stays in the list, since raycasts read the same list and can still
        // hit it.
        bool drawn = mask == nullptr || mask->ShowMaskGraphic();
        items.push_back({graphic, state.alpha, state.blocksRaycasts, drawn, state.clip});
    }
    if (mask != nullptr) {
        // Set only after the object's own graphics are listed, so a mask clips its children but
        // not itself. Nested masks leave their common area.
        PixelRect bounds = TargetBounds(RectTransform::Of(object), worldToTarget);
        state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
    }
    const Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        Visit(transform.GetChild(i).GetGameObject(), state, false, worldToTarget, items);
    }
}

}  // namespace engine
