#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The physics world of the current runtime: settings and queries.
//
// Queries see every collider in the world (triggers included unless QueriesHitTriggers is off) whose
// object's layer is in the mask, with the world brought up to date with moved transforms first.
// Order: colliders come in the order they were created (instance ids ascending), so the last of a list is
// the newest; ray hits come nearest first, colliders at the same distance in creation order, one hit per
// collider. A collider that contains a ray's origin counts as hit at the origin, at distance 0, with the
// normal facing back along the ray (switch it off with SetQueriesStartInColliders(false)). Edge colliders
// are met by rays along their centre line; their thickness counts for point and circle queries.
// Returned pointers are valid until a collider is destroyed; keep a Ref<Collider2D> to hold on to one.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // Layer collision matrix: by default every layer collides with every layer.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);
    // Brings the world up to date with moved transforms now (queries and steps do it themselves).
    static void SyncTransforms();

    // The oldest collider containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    // Colliders overlapping the disc.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    // The same into a caller's buffer: the first results (in the order above) up to its size; returns how
    // many were written. Entries past that count are left as they were.
    static int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                             uint32_t layerMask = LayerMask::DefaultRaycastLayers);

    // The nearest hit along the ray, or an empty hit. The direction need not be unit length; a zero
    // direction hits nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                uint32_t layerMask = LayerMask::DefaultRaycastLayers);
};

}  // namespace engine
