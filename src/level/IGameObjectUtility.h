#pragma once

namespace engine {
class GameObject;
}

// Capability: an object that names a scene object of its own.
class IGameObjectUtility {
public:
    virtual ~IGameObjectUtility() = default;

    virtual engine::GameObject* GameObject() const = 0;
};
