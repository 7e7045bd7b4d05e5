#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A set of objects that load and unload together. A scene owns every object in it (roots and children);
// the roots keep their order. Objects of a scene that is not loaded (the template store) are never active.
class Scene {
public:
    Scene(std::string name, bool loaded);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }

    // Creates an object in this scene, under parent when given (the parent must belong to this scene).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    const std::vector<GameObject*>& RootObjects() const { return _roots; }
    size_t ObjectCount() const { return _owned.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;
    friend class ObjectFactory;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    // Moves object and its descendants (their ownership and scene) to another scene; the caller fixes roots.
    void TransferSubtree(GameObject& object, Scene& target);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    // Marks the scene loaded and runs activation for its roots in order.
    void Activate();

    std::string _name;
    bool _loaded;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _owned;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
