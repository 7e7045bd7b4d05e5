/*
 * Builds, copies, moves and removes object trees, and searches the loaded scenes. Cloning has
 * three phases: copy the tree while it is inactive, redirect its references, then activate it.
 * Immediate destruction runs the hooks first, while the tree still stands, then ends the life
 * tokens and frees the objects, children before parents. Hooks can destroy the object they run on,
 * so a Ref is checked after them before the object is used again.
 */
#include "engine/scene/Objects.h"

#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/ObjectFactory.h"
#include "engine/scene/Scene.h"

namespace engine {

// The scene owns each clone at once, but it stays inactive, and components are pushed directly
// rather than through Attach, so no lifecycle hook runs while the tree is half built.
GameObject& ObjectFactory::CloneTree(const GameObject& original, Scene& scene, Transform* parent,
                                     CloneContext& context, GameObject** root) {
    GameObject& clone = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(original._name)));
    // Reported as soon as the first object exists, so that Instantiate can release a partial tree
    // if a later component throws.
    if (!*root) *root = &clone;
    clone._tag = original._tag;
    clone._layer = original._layer;
    clone._activeSelf = original._activeSelf;
    const Transform& from = original.GetTransform();
    Transform& to = clone.GetTransform();
    to._localPosition = from._localPosition;
    to._localRotation = from._localRotation;
    to._localScale = from._localScale;
    // Original and copy are paired so that references inside the tree can be redirected later; the
    // Transform needs a pair of its own.
    context.MapClone(original, clone);
    context.MapClone(from, to);
    if (parent) {
        to._parent = parent;
        parent->_children.push_back(&to);
    } else {
        scene.AddRoot(clone);
    }
    // Index 0 is the Transform, which the constructor already made and whose values were copied
    // above.
    for (size_t i = 1; i < original._components.size(); ++i) {
        const Component& component = *original._components[i];
        if (component._destroyed) continue;
        std::unique_ptr<Component> copy = component._cloner ? component._cloner(component) : nullptr;
        if (!copy) {
            throw std::logic_error("Instantiate: " + DescribeComponent(component) + " cannot be copied");
        }
        copy->_gameObject = &clone;
        context.MapClone(component, *copy);
        clone._components.push_back(std::move(copy));
    }
    for (Transform* child : from._children) CloneTree(child->GetGameObject(), scene, &to, context, root);
    return clone;
}

GameObject& ObjectFactory::Instantiate(const GameObject& original, Transform* parent) {
    Runtime& runtime = Runtime::Require();
    Scene& scene = parent ? *parent->GetGameObject().GetScene() : runtime.Scenes().ActiveScene();
    GameObject* clone = nullptr;
    {
        CloneContext context;
        try {
            CloneTree(original, scene, parent, context, &clone);
        } catch (...) {
            // Remove the partial copy: it never became active, so no callback runs.
            if (clone) ReleaseTree(*clone);
            throw;
        }
        // Runs after the whole tree is copied, since a reference may point at an object cloned
        // later than its holder, and before activation, so that Awake sees the final targets.
        context.Resolve();
    }
    // Only the root is renamed: "Enemy" becomes "Enemy(Clone)", while its child "Gun" stays "Gun".
    // This comes before the refresh, so Awake already reads the new name.
    clone->_name = original._name + "(Clone)";
    clone->RefreshActiveState();
    return *clone;
}

// Descendants are marked too, so a later Destroy on a child returns early and leaves its removal
// to the queued ancestor.
void ObjectFactory::MarkPendingDestroy(GameObject& object) {
    object._destroyPending = true;
    Transform& t = object.GetTransform();
    for (Transform* child : t._children) MarkPendingDestroy(child->GetGameObject());
}

void ObjectFactory::DeliverDestroy(GameObject& object) {
    Transform& t = object.GetTransform();
    // Weak handles, because an OnDestroy may remove a sibling that is still waiting in this list.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : t._children) children.emplace_back(&child->GetGameObject());
    for (auto& child : children) {
        if (GameObject* c = child.Get()) DeliverDestroy(*c);
    }
    for (auto& component : object._components) {
        // OnDestroy pairs with Awake: a component that never awoke is just marked. The mark comes
        // before the hook, so look-ups made inside OnDestroy no longer find this component.
        if (component->_awoken && !component->_destroyed) {
            component->_destroyed = true;
            InvokeHook(*component, &Component::OnDestroy, "OnDestroy");
        }
        component->_destroyed = true;
    }
}

void ObjectFactory::ReleaseTree(GameObject& object) {
    Transform& t = object.GetTransform();
    // A copy, because releasing a child edits the list it is taken from.
    std::vector<Transform*> children = t._children;
    for (Transform* child : children) ReleaseTree(child->GetGameObject());
    // The tokens end before this object's memory is freed, so Refs read null even while
    // destructors run.
    for (auto& component : object._components) component->EndLife();
    object.EndLife();
    t.RemoveFromParentList();
    t._parent = nullptr;
    t._children.clear();
    // Ownership leaves the scene's map here; after the reset, neither object nor t may be used.
    std::unique_ptr<GameObject> owned = object._scene->Release(object);
    owned.reset();
}

void ObjectFactory::DestroyImmediate(GameObject& object) {
    if (object._destroying) return;
    std::vector<GameObject*> subtree;
    object.VisitHierarchy(
        [&](const GameObject& o) {
            subtree.push_back(const_cast<GameObject*>(&o));
            return true;
        },
        true);
    // Set on the whole subtree before any hook runs: it forces the refresh below to inactive and
    // turns nested DestroyImmediate calls on these objects into no-ops.
    for (GameObject* o : subtree) o->_destroying = true;
    Ref<GameObject> self(&object);
    // OnDisable down the tree, then OnDestroy children first, then free.
    object.RefreshActiveState();
    if (!self) return;
    DeliverDestroy(object);
    if (!self) return;
    if (Runtime* runtime = Runtime::Current()) {
        for (GameObject* o : subtree) {
            if (!o->IsAlive()) continue;
            for (auto& c : o->_components) runtime->Routines().StopAll(*c);
        }
    }
    ReleaseTree(object);
}

void ObjectFactory::DestroyImmediate(Component& component) {
    if (component._destroyed) return;
    if (&component == &component.GetGameObject().GetTransform()) {
        Debug::LogError("Destroy: the Transform of \"" + component.GetGameObject().Name() +
                        "\" cannot be removed; destroy the object instead");
        return;
    }
    GameObject& object = component.GetGameObject();
    // Marked first, so that a hook calling DestroyImmediate on this component again returns at
    // once and look-ups skip it.
    component._destroyed = true;
    if (Runtime* runtime = Runtime::Current()) runtime->Routines().StopAll(component);
    Ref<Component> self(&component);
    // OnDisable is owed only if OnEnable was delivered, and OnDestroy only if Awake ran.
    if (component._enableDelivered) component.DeliverDisable();
    if (self && component._awoken) InvokeHook(component, &Component::OnDestroy, "OnDestroy");
    if (!self) return;
    // The erase frees the component, so its token ends first.
    component.EndLife();
    std::erase_if(object._components, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
    Runtime& runtime = Runtime::Require();
    Scene& scene = parent ? *parent->GetGameObject().GetScene() : runtime.Scenes().ActiveScene();
    return scene.CreateGameObject(std::move(name), parent);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return ObjectFactory::Instantiate(original, parent);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Transform* parent) {
    GameObject& clone = ObjectFactory::Instantiate(original, parent);
    // Applied after activation, so Awake and OnEnable of the copy still see the placement taken
    // from the original.
    clone.GetTransform().SetPosition(position);
    return clone;
}

void ObjectFactory::QueueDestroy(Object& object) { Runtime::Require().QueueDestroy(object); }

void Destroy(GameObject& object) {
    if (object.IsPendingDestroy()) return;
    ObjectFactory::MarkPendingDestroy(object);
    ObjectFactory::QueueDestroy(object);
}

void Destroy(Component& component) { ObjectFactory::QueueDestroy(component); }

void DestroyImmediate(GameObject& object) { ObjectFactory::DestroyImmediate(object); }

void DestroyImmediate(Component& component) { ObjectFactory::DestroyImmediate(component); }

void DontDestroyOnLoad(GameObject& object) { ObjectFactory::KeepAcrossLoads(object); }

void ObjectFactory::KeepAcrossLoads(GameObject& object) {
    Transform& root = object.GetTransform().Root();
    GameObject& rootObject = root.GetGameObject();
    if (&root != &object.GetTransform()) {
        Debug::LogWarning("DontDestroyOnLoad: \"" + object.Name() + "\" is not a root; its root \"" +
                          rootObject.Name() + "\" is kept instead");
    }
    Scene& persistent = Runtime::Require().Scenes().PersistentScene();
    Scene* from = rootObject.GetScene();
    // A second call on a tree already kept ends here, so its root is not listed twice.
    if (from == &persistent) return;
    // The old scene drops the root entry and hands over ownership before the persistent scene
    // lists the root. The objects are moved, not rebuilt, and no activation refresh is made here.
    from->RemoveRoot(rootObject);
    from->TransferSubtree(rootObject, persistent);
    persistent.AddRoot(rootObject);
}

namespace detail {
// Collects by scene, then root, then depth-first position; this order decides which of several
// objects with the same name or tag the Find functions return. Without a runtime the list is
// empty.
std::vector<GameObject*> ObjectsInLoadedScenes(bool includeInactive) {
    std::vector<GameObject*> result;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return result;
    for (Scene* scene : runtime->Scenes().LoadedScenes()) {
        for (GameObject* root : scene->RootObjects()) {
            root->VisitHierarchy(
                [&](const GameObject& o) {
                    result.push_back(const_cast<GameObject*>(&o));
                    return true;
                },
                includeInactive);
        }
    }
    return result;
}
}  // namespace detail

GameObject* FindGameObject(std::string_view name) {
    for (GameObject* o : detail::ObjectsInLoadedScenes(false)) {
        if (o->Name() == name) return o;
    }
    return nullptr;
}

GameObject* FindGameObjectWithTag(std::string_view tag) {
    for (GameObject* o : detail::ObjectsInLoadedScenes(false)) {
        if (o->CompareTag(tag)) return o;
    }
    return nullptr;
}

}  // namespace engine
