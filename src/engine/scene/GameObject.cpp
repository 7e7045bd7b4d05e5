/*
 * Drives activation. SetActive changes an object's own flag, and RefreshActiveState combines it
 * with the parent's state and carries the result to the components and then down to the children.
 * Attach joins in by activating a component at once when its object is already active. They share
 * the in-hierarchy flag, which is written before callbacks run, so code called from a callback
 * sees the new state.
 */
#include "engine/scene/GameObject.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// The Transform goes in first and stays at index 0; GetTransform's unchecked cast and CloneTree's
// loop from index 1 rely on that.
GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Transform& GameObject::GetTransform() const { return static_cast<Transform&>(*_components.front()); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("SetLayer: layer " + std::to_string(layer) + " of \"" + _name + "\" is outside 0..31");
        return;
    }
    _layer = layer;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner, uint8_t mask) {
    Component& ref = *component;
    ref._gameObject = this;
    ref._cloner = cloner;
    ref._callbackMask = mask;
    _components.push_back(std::move(component));
    if (_activeInHierarchy) ref.DeliverActivation();
    return ref;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveState();
}

// One level is enough: the parent's flag already sums up its ancestors, so a parent must be
// refreshed before its children. A root follows its scene instead.
bool GameObject::ParentChainActive() const {
    const Transform* parent = GetTransform().Parent();
    if (parent) return parent->GetGameObject()._activeInHierarchy;
    return _scene && _scene->IsLoaded();
}

void GameObject::StopRoutines() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    for (auto& c : _components) runtime->Routines().StopAll(*c);
}

void GameObject::RefreshActiveState() {
    bool desired = !_destroying && _activeSelf && ParentChainActive();
    if (desired == _activeInHierarchy) return;
    _activeInHierarchy = desired;

    // Callbacks may change anything, this object's activity included: work from snapshots and re-check.
    Ref<GameObject> self(this);
    std::vector<Ref<Component>> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.emplace_back(c.get());

    if (desired) {
        for (auto& ref : components) {
            // If Awake calls SetActive(false), a nested refresh has already disabled what was
            // enabled and left the flag false, so this loop must stop. self is tested first
            // because the object may be gone.
            if (!self || !_activeInHierarchy) break;
            if (Component* c = ref.Get()) c->DeliverActivation();
        }
    } else {
        StopRoutines();
        for (auto& ref : components) {
            if (!self || _activeInHierarchy) break;
            Component* c = ref.Get();
            if (c && c->_enableDelivered) c->DeliverDisable();
        }
    }
    if (!self) return;

    const Transform& transform = GetTransform();
    // Listed after the callbacks, so children they added or moved are taken as they are now.
    std::vector<Ref<GameObject>> children;
    children.reserve(transform.ChildCount());
    for (size_t i = 0; i < transform.ChildCount(); ++i) children.emplace_back(&transform.GetChild(i).GetGameObject());
    for (auto& ref : children) {
        if (GameObject* child = ref.Get()) child->RefreshActiveState();
    }
}

}  // namespace engine
