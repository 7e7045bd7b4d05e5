#pragma once

namespace engine {
class GameObject;
}

// Capability: a decoration or ground piece, known by its scene object.
class IDecorationObjectUtility {
public:
    virtual ~IDecorationObjectUtility() = default;

    virtual engine::GameObject* GameObject() const = 0;
    virtual void SetGameObject(engine::GameObject* gameObject) = 0;
};
