/*
 * Builds the small scenes of the physics tests: an empty object at a place and layer, a ball that
 * falls, and a box that stays put. Ball and Wall both go through Place and add their components to
 * the object it returns. The references handed out belong to the scene and end with their objects.
 */
#pragma once

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Objects.h"

namespace support {

inline engine::Vector2 XY(engine::Vector3 v) {
    return {v.x, v.y};
}

inline engine::GameObject& Place(const std::string& name, engine::Vector2 position, int layer = 0) {
    engine::GameObject& object = engine::CreateGameObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition({position.x, position.y, 0.0f});
    return object;
}

// A dynamic ball.
inline engine::Rigidbody2D& Ball(const std::string& name, engine::Vector2 position, float radius = 0.5f,
                                 int layer = 0) {
    engine::GameObject& object = Place(name, position, layer);
    // The body goes on before the collider, so the circle joins an object that already has one.
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    object.AddComponent<engine::CircleCollider2D>(radius);
    return body;
}

// A box that stands still (no body).
inline engine::BoxCollider2D& Wall(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                   int layer = 0) {
    return Place(name, center, layer).AddComponent<engine::BoxCollider2D>(size);
}

}  // namespace support
