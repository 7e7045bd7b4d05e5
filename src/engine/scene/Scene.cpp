/*
 * Owns the objects of one scene in a map keyed by their address and keeps a separate, non-owning
 * list of roots. Adopt and Release move ownership; parent links and root entries are left to their
 * callers. Objects created before the scene is loaded stay inactive until Activate refreshes the
 * roots.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

Scene::Scene(std::string name, bool loaded) : _name(std::move(name)), _loaded(loaded) {}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    if (parent && parent->GetGameObject().GetScene() != this) {
        throw std::logic_error("CreateGameObject: parent of \"" + name + "\" belongs to another scene");
    }
    GameObject& object = Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    Transform& transform = object.GetTransform();
    if (parent) {
        transform._parent = parent;
        parent->_children.push_back(&transform);
    } else {
        AddRoot(object);
    }
    // Comes after linking, because the refresh reads the parent's state or, for a root, whether
    // the scene is loaded.
    object.RefreshActiveState();
    return object;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    // Taken before the move; its address is the key that Release looks up.
    GameObject& ref = *object;
    ref._scene = this;
    _owned.emplace(&ref, std::move(object));
    return ref;
}

void Scene::TransferSubtree(GameObject& object, Scene& target) {
    if (object._scene == &target) return;
    // The object keeps its address, so pointers to it stay valid, and Adopt updates its scene.
    target.Adopt(Release(object));
    Transform& t = object.GetTransform();
    for (Transform* child : t._children) TransferSubtree(child->GetGameObject(), target);
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = _owned.find(&object);
    if (it == _owned.end()) throw std::logic_error("Scene::Release: object not owned by scene " + _name);
    std::unique_ptr<GameObject> owned = std::move(it->second);
    _owned.erase(it);
    return owned;
}

void Scene::AddRoot(GameObject& object) { _roots.push_back(&object); }

void Scene::RemoveRoot(GameObject& object) {
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    if (it != _roots.end()) _roots.erase(it);
}

void Scene::Activate() {
    // Set before the refresh, which asks the scene whether it is loaded.
    _loaded = true;
    // Callbacks may add or remove roots, so the loop runs over weak copies; a root created
    // meanwhile is activated by its own creation.
    std::vector<Ref<GameObject>> roots(_roots.begin(), _roots.end());
    for (auto& root : roots) {
        if (GameObject* object = root.Get()) object->RefreshActiveState();
    }
}

}  // namespace engine
