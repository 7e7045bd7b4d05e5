/*
 * Copies settings from a template onto a reused object by walking both hierarchies together. At
 * each level the object's own settings are restored first, then the child counts are compared, and
 * only matching counts lead further down. Components and children are paired by index, so the
 * result depends on both sides keeping the same order.
 */
#include "level/PooledObjectReset.h"

#include <cstddef>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Pairs the object's own components of one type with the template's, by place.
template <class T, class Apply>
void Pair(engine::GameObject& reused, const engine::GameObject& original, Apply apply) {
    const std::vector<T*> mine = reused.GetComponents<T>();
    const std::vector<T*> theirs = original.GetComponents<T>();
    // Stops at the shorter list, so extra components on either side are left alone. With two
    // colliders here and one on the template, only the first is restored.
    for (std::size_t i = 0; i < mine.size() && i < theirs.size(); ++i) apply(*mine[i], *theirs[i]);
}

void RestoreOwn(engine::GameObject& reused, const engine::GameObject& original) {
    reused.SetTag(original.Tag());
    reused.SetLayer(original.Layer());
    // Position is left out on purpose of this step: RestoreTree sets it for children, and the top
    // object keeps the place it has.
    engine::Transform& transform = reused.GetTransform();
    transform.SetLocalRotation(original.GetTransform().LocalRotation());
    transform.SetLocalScale(original.GetTransform().LocalScale());
    Pair<engine::Renderer>(reused, original, [](engine::Renderer& mine, const engine::Renderer& theirs) {
        mine.SetSortingLayerName(theirs.SortingLayerName());
        mine.SetSortingOrder(theirs.SortingOrder());
        mine.SetEnabled(theirs.Enabled());
    });
    Pair<engine::SpriteRenderer>(reused, original,
                                 [](engine::SpriteRenderer& mine, const engine::SpriteRenderer& theirs) {
                                     mine.SetColor(theirs.GetColor());
                                     mine.SetFlipX(theirs.FlipX());
                                     mine.SetFlipY(theirs.FlipY());
                                 });
    Pair<engine::Rigidbody2D>(reused, original,
                              [](engine::Rigidbody2D& mine, const engine::Rigidbody2D& theirs) {
                                  mine.SetBodyType(theirs.BodyType());
                                  mine.SetSimulated(theirs.Simulated());
                                  mine.SetGravityScale(theirs.GravityScale());
                                  mine.SetConstraints(theirs.Constraints());
                                  mine.SetVelocity(theirs.Velocity());
                                  mine.SetAngularVelocity(theirs.AngularVelocity());
                              });
    Pair<engine::Collider2D>(reused, original,
                             [](engine::Collider2D& mine, const engine::Collider2D& theirs) {
                                 mine.SetEnabled(theirs.Enabled());
                             });
}

void RestoreTree(engine::GameObject& reused, const engine::GameObject& original) {
    RestoreOwn(reused, original);
    const engine::Transform& theirs = original.GetTransform();
    engine::Transform& mine = reused.GetTransform();
    // The object's own settings are already restored at this point. The count is checked for each
    // subtree separately, so a child with three children against the template's two stops there
    // while its siblings are still restored in full.
    if (mine.ChildCount() != theirs.ChildCount()) return;
    for (std::size_t i = 0; i < mine.ChildCount(); ++i) {
        engine::GameObject& child = mine.GetChild(i).GetGameObject();
        const engine::GameObject& originalChild = theirs.GetChild(i).GetGameObject();
        child.GetTransform().SetLocalPosition(originalChild.GetTransform().LocalPosition());
        // Activity is set for children only; the top object's own active state is left to the
        // caller.
        child.SetActive(originalChild.ActiveSelf());
        RestoreTree(child, originalChild);
    }
}

}  // namespace

void PooledObjectReset::Restore(engine::GameObject& reused, const engine::GameObject& original) {
    RestoreTree(reused, original);
}
