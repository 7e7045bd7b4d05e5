#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Runtime;

// Base of every component. A component is owned by its GameObject and lives exactly as long as the object
// keeps it. Lifecycle hooks run in this order (see docs/ARCHITECTURE.md for the whole frame):
//   Awake       once, when the object is first active in the hierarchy (even if the component is disabled);
//   OnEnable    each time the component becomes enabled on an active object;
//   Start       once, before the component's first FixedUpdate or Update;
//   FixedUpdate / Update / LateUpdate  every fixed step / frame while active and enabled;
//   OnDisable   each time it stops being enabled-and-active (also before destruction);
//   OnDestroy   once, when destroyed, if Awake ran.
// Override hooks as public members: the engine detects at AddComponent which of FixedUpdate, Update and
// LateUpdate a type overrides and calls only those. Any hook may activate, deactivate, create or destroy
// objects; structure changes that would break a running traversal are deferred by the engine.
// A component must be copy-constructible to be cloned by Instantiate; the copy carries the editor-set fields.
// Constructors must not touch the owner: it is attached after construction (use Awake).
// The templated look-ups are defined in GameObject.h; include that to use them.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableDelivered; }
    bool IsDestroyed() const { return _destroyed; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Runs the routine at once up to its first wait. Routines end when this object is deactivated or
    // destroyed; on an inactive object nothing starts (a warning is logged) and an empty handle is returned.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    Component() = default;
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;
    friend class ObjectFactory;

    enum CallbackBits : uint8_t { FixedUpdateBit = 1, UpdateBit = 2, LateUpdateBit = 4 };
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    void DeliverActivation();
    void DeliverEnable();
    void DeliverDisable();

    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    uint8_t _callbackMask = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableDelivered = false;
    bool _started = false;
    bool _destroyed = false;
    int _routineCount = 0;
    int _listSlots[3] = {-1, -1, -1};
};

}  // namespace engine
