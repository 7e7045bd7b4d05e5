/*
 * Holds the object type that ties components to a hierarchy, with the templates that create and
 * look up components. AddComponent works out at compile time how to copy a type and which per-step
 * hooks it overrides, then hands both to Attach, which stores the component and activates it if
 * the object is active. Searches downward go through VisitHierarchy and searches upward follow
 * Transform::Parent; both query one object at a time with GetComponent or GetComponents. The
 * Component look-ups at the end forward to the owning object.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Transform;
class CloneContext;

// A scene object: a name, a tag, a layer, its own and its in-hierarchy activity, a Transform (always its first
// component) and further components that it owns. Objects are owned by their scene; create them with
// CreateGameObject or Instantiate, remove them with Destroy.
class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activation changes are allowed from inside any callback, disable handlers included.
    void SetActive(bool active);

    Transform& GetTransform() const;
    Scene* GetScene() const { return _scene; }
    bool IsPendingDestroy() const { return _destroyPending; }
    // True from Destroy or DestroyImmediate on, also inside the OnDisable and OnDestroy it causes.
    bool IsBeingDestroyed() const { return _destroyPending || _destroying; }

    // Adds a component. On an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Depth-first, this object first, children in order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Counts the Transform, and also components marked destroyed but not yet erased, so users of
    // ComponentAt check IsDestroyed.
    size_t ComponentCount() const { return _components.size(); }
    // The index is not checked; it must be below ComponentCount.
    Component& ComponentAt(size_t index) const { return *_components[index]; }

    // Visits this object and its descendants depth-first; the visitor returns false to skip a subtree.
    template <class F> void VisitHierarchy(F&& visitor, bool includeInactive) const;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class Runtime;
    friend class ObjectFactory;

    explicit GameObject(std::string name);

    template <class T> static constexpr uint8_t CallbackMaskOf();
    Component& Attach(std::unique_ptr<Component> component, Component::Cloner cloner, uint8_t mask);
    void RefreshActiveState();
    bool ParentChainActive() const;
    void StopRoutines();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    // The object's own switch, kept while a parent is inactive: it can be true while
    // _activeInHierarchy is false.
    bool _activeSelf = true;
    // Cached result of the own switch, the parent's state and destruction. It starts false, so the
    // first refresh of an active object is seen as a change and delivers the callbacks.
    bool _activeInHierarchy = false;
    // Set by Destroy on the whole subtree while it waits in the queue; DestroyImmediate sets
    // _destroying instead.
    bool _destroyPending = false;
    // Forces the next refresh to inactive and makes a repeated DestroyImmediate return at once.
    bool _destroying = false;
    // Null until Scene::Adopt sets it; a root without a scene counts as inactive.
    Scene* _scene = nullptr;
    // Order matters: the Transform is at index 0, and GetComponent returns the first match.
    std::vector<std::unique_ptr<Component>> _components;
};

// The type of &T::Update names the class that declares the hook, so it stays void (Component::*)()
// unless T or a base between them overrides it. A type that overrides Update and LateUpdate gets 2
// | 4 = 6.
template <class T>
constexpr uint8_t GameObject::CallbackMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= Component::FixedUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= Component::UpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= Component::LateUpdateBit;
    return mask;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    // Captures nothing, so it converts to the plain Cloner pointer and remembers T after the
    // component is stored as a Component. A type that cannot be copied can still be added; its
    // cloner returns null and CloneTree throws.
    Component::Cloner cloner = [](const Component& original) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            (void)original;
            return nullptr;
        }
    };
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move; the component keeps its address when the unique_ptr changes hands.
    T& ref = *component;
    Attach(std::move(component), cloner, CallbackMaskOf<T>());
    return ref;
}

// The dynamic_cast lets T be a base class or an interface. Disabled components are found too;
// those marked destroyed are skipped.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : _components) {
        if (c->_destroyed) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(
        [&](const GameObject& object) {
            // Returning false skips one subtree, not the rest of the walk, so siblings are still
            // visited; this check keeps them from overwriting the first match.
            if (found) return false;
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitHierarchy(
        [&](const GameObject& object) {
            for (T* c : object.GetComponents<T>()) result.push_back(c);
            return true;
        },
        includeInactive);
    return result;
}

// An inactive object ends the walk for its whole branch, since its descendants count as inactive
// too. The visitor is passed on as an lvalue because it is called again for each child.
template <class F>
void GameObject::VisitHierarchy(F&& visitor, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    if (!visitor(*this)) return;
    const Transform& t = GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) t.GetChild(i).GetGameObject().VisitHierarchy(visitor, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        // The loop still steps to the parent here: from an inactive child under an active root,
        // the child is passed over and the root is searched.
        if (!includeInactive && !object._activeInHierarchy) continue;
        if (T* c = object.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> result;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        const GameObject& object = t->GetGameObject();
        if (!includeInactive && !object._activeInHierarchy) continue;
        for (T* c : object.GetComponents<T>()) result.push_back(c);
    }
    return result;
}

// The search starts at the owner, so it can return the calling component itself.
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
