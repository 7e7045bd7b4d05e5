/*
 * Feeds the project's layer constants into the engine's tables and into the table that game code
 * reads. Apply names the physics layers, turns off collisions among rope parts and sets the
 * sorting order; TagData packs the matching ids and names for StringStorage. Both draw on the same
 * constants, but some layer names are written out twice and must be kept equal by hand.
 */
#include "content/ProjectLayers.h"

#include <string>

#include "app/holders/TagDataHolder.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayers.h"

namespace content {

// The collision settings belong to the running runtime, so Apply has to be called again for each
// new one; repeating it sets the same values.
void ProjectLayers::Apply() {
    using engine::LayerMask;
    LayerMask::SetLayerName(Balls, "Balls");
    LayerMask::SetLayerName(Ground, "Ground");
    LayerMask::SetLayerName(Boosters, "Boosters");
    LayerMask::SetLayerName(Obstacles, "Obstacles");
    LayerMask::SetLayerName(Goals, "Goals");
    LayerMask::SetLayerName(DropDownChecker, "DropDownChecker");
    LayerMask::SetLayerName(Pets, "Pets");
    LayerMask::SetLayerName(Rope, "Rope");
    LayerMask::SetLayerName(Decorations, "Decorations");
    LayerMask::SetLayerName(Projectiles, "Projectiles");
    LayerMask::SetLayerName(Treasure, "Treasure");
    LayerMask::SetLayerName(RopeEdge, "RopeEdge");
    LayerMask::SetLayerName(ExplosionStopper, "ExplosionStopper");
    // A rope's segments hang in its edge collider and touch each other and the anchor's parts: none of
    // them may push the others apart. Everything else collides.
    engine::Physics2D::IgnoreLayerCollision(Rope, Rope);
    engine::Physics2D::IgnoreLayerCollision(Rope, RopeEdge);
    engine::Physics2D::IgnoreLayerCollision(RopeEdge, RopeEdge);
    // The position in this list is the drawing order, with "Default" at the very back. The
    // constants are string views, which do not convert to std::string implicitly, hence the
    // explicit conversions.
    engine::SortingLayers::SetLayers({"Default", std::string(Background), std::string(GroundLayer),
                                      std::string(RopeLayer), std::string(GameObjects), std::string(Effects),
                                      std::string(UI)});
}

std::shared_ptr<TagDataHolder> ProjectLayers::TagData() {
    TagDataHolder::Layers layers;
    // This literal and "Ground" below must match the names given to those layers in Apply.
    layers._explosionStopper = "ExplosionStopper";
    layers._explosionStopperLayerId = ExplosionStopper;
    layers._gameObjectSpriteRendererSortingLayerName = std::string(GameObjects);
    layers._dropDownCheckerPhysicsLayerId = DropDownChecker;
    layers._dropDownCheckerSpriteRendererSortingLayerName = std::string(GameObjects);
    layers._ropePhysicsLayerMainId = Rope;
    layers._ropePhysicsLayerSecondaryId = RopeEdge;
    layers._ropeHawserSpriteRendererSortingLayer = std::string(RopeLayer);
    layers._groundLayerName = "Ground";
    layers._groundLayerId = Ground;
    return std::make_shared<TagDataHolder>(std::move(layers));
}

// Resets the layer names and the sorting layers only; the collision pairs ignored by Apply are
// left as they are.
void ProjectLayers::Reset() {
    engine::LayerMask::ResetLayerNames();
    engine::SortingLayers::Reset();
}

}  // namespace content
