/*
 * Declares static steps that build on each other: Instantiate copies through CloneTree, and both a
 * failed clone and DestroyImmediate end in ReleaseTree. For a delayed Destroy, MarkPendingDestroy
 * comes before QueueDestroy; DeliverDestroy must run before ReleaseTree, which frees the objects.
 */
#pragma once

namespace engine {

class CloneContext;
class Object;
class Component;
class GameObject;
class Scene;
class Transform;

// Creation, cloning and destruction of objects: the one place that changes the scene's structure.
class ObjectFactory {
public:
    static GameObject& Instantiate(const GameObject& original, Transform* parent);
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);
    static void MarkPendingDestroy(GameObject& object);
    static void QueueDestroy(Object& object);
    static void KeepAcrossLoads(GameObject& object);

private:
    static GameObject& CloneTree(const GameObject& original, Scene& scene, Transform* parent, CloneContext& context,
                                 GameObject** root);
    static void DeliverDestroy(GameObject& object);
    static void ReleaseTree(GameObject& object);
};

}  // namespace engine
