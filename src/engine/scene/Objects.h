#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Object;

// Creates an object in the loaded scene (or under parent, in the parent's scene).
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

// Clones an object tree (usually a template from Runtime::Templates()). The copy is named after the original
// with "(Clone)"; references inside the tree point into the copy. Awake and OnEnable of the copy's active
// components run before this returns. A component that cannot be copied throws, naming its type.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Transform* parent = nullptr);

// Schedules removal at the end of the frame; updates skip the object until then.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject& object);

// The first object named so in the loaded scenes, active ones only.
GameObject* FindGameObject(std::string_view name);
GameObject* FindGameObjectWithTag(std::string_view tag);

namespace detail {
std::vector<GameObject*> ObjectsInLoadedScenes(bool includeInactive);
}

// Components of type T (a component type or an interface) on objects of the loaded scenes, in hierarchy
// order. Without includeInactive only enabled components on active objects count.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    for (GameObject* object : detail::ObjectsInLoadedScenes(includeInactive)) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& c = object->ComponentAt(i);
            if (c.IsDestroyed() || !(includeInactive || c.Enabled())) continue;
            if (T* typed = dynamic_cast<T*>(&c)) result.push_back(typed);
        }
    }
    return result;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* object : detail::ObjectsInLoadedScenes(includeInactive)) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& c = object->ComponentAt(i);
            if (c.IsDestroyed() || !(includeInactive || c.Enabled())) continue;
            if (T* typed = dynamic_cast<T*>(&c)) return typed;
        }
    }
    return nullptr;
}

}  // namespace engine
