#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}
class IFieldObject;
class IDropdownChecker;
class INormalColoredBallObject;
class IAnchor;
class IPetBuoyLocked;
class IBooster;
class IGoalIconFlyingObject;
class ISpriteRenderUtility;
class ILineRendererUtility;
class IGameObjectUtility;
class IDecorationObjectUtility;
class IRigidbodyUtility;
class IColliderUtility;
class IAnimationUtility;

// What other parts see of a registry entry: the object's kind and scene object, the capabilities it offers
// (found once, then read from a cache) and the snapshots of its initial sprite, line and body settings.
// Capability getters give the object's component that offers the interface, or null.
class IPoolManagerDataContainer {
public:
    using CapabilityMap = std::unordered_map<std::type_index, bool>;

    virtual ~IPoolManagerDataContainer() = default;

    virtual PrefabName ObjectId() const = 0;
    virtual engine::GameObject* GameObject() const = 0;
    virtual void SetGameObject(engine::GameObject* gameObject) = 0;
    virtual const CapabilityMap& DictionarySuportedInterfaces() const = 0;

    virtual ::IFieldObject* IFieldObject() const = 0;
    virtual void SetIFieldObject(::IFieldObject* value) = 0;
    virtual ::IDropdownChecker* IDropdownChecker() const = 0;
    virtual void SetIDropdownChecker(::IDropdownChecker* value) = 0;
    virtual ::INormalColoredBallObject* INormalColoredBallObject() const = 0;
    virtual void SetINormalColoredBallObject(::INormalColoredBallObject* value) = 0;
    virtual ::IAnchor* IAnchor() const = 0;
    virtual void SetIAnchor(::IAnchor* value) = 0;
    virtual ::IPetBuoyLocked* IPetBuoyLocked() const = 0;
    virtual void SetIPetBuoyLocked(::IPetBuoyLocked* value) = 0;
    virtual ::IBooster* IBooster() const = 0;
    virtual void SetIBooster(::IBooster* value) = 0;
    virtual ::IGoalIconFlyingObject* IGoalIconFlyingObject() const = 0;
    virtual void SetIGoalIconFlyingObject(::IGoalIconFlyingObject* value) = 0;
    virtual ::ISpriteRenderUtility* ISpriteRenderUtility() const = 0;
    virtual void SetISpriteRenderUtility(::ISpriteRenderUtility* value) = 0;
    virtual ::ILineRendererUtility* ILineRendererUtility() const = 0;
    virtual void SetILineRendererUtility(::ILineRendererUtility* value) = 0;
    virtual ::IGameObjectUtility* IGameObjectUtility() const = 0;
    virtual void SetIGameObjectUtility(::IGameObjectUtility* value) = 0;
    virtual ::IDecorationObjectUtility* IDecorationObjectUtility() const = 0;
    virtual void SetIDecorationObjectUtility(::IDecorationObjectUtility* value) = 0;
    virtual ::IRigidbodyUtility* IRigidbodyUtility() const = 0;
    virtual void SetIRigidbodyUtility(::IRigidbodyUtility* value) = 0;
    virtual ::IColliderUtility* IColliderUtility() const = 0;
    virtual void SetIColliderUtility(::IColliderUtility* value) = 0;
    virtual ::IAnimationUtility* IAnimationUtility() const = 0;
    virtual void SetIAnimationUtility(::IAnimationUtility* value) = 0;

    // Whether the object offers the capability; throws std::out_of_range for a type that is none of the
    // fifteen capability types.
    virtual bool CheckIfContains(std::type_index type) const = 0;
    // Scans the object's capabilities again (renewing the snapshots) and marks the entry ready.
    virtual void PrepareAndSetUp() = 0;
    // Restores the sprite, then the line, then the body snapshot, each when the capability is offered.
    virtual void ResetToDefaultAll() = 0;
    // Restores the sprite snapshot when the entry caches a field object.
    virtual void ResetToDefaultNullVerificationAll() = 0;
    virtual void ResetSpriteDataToDefault() = 0;
    virtual void ResetLineRenderToDefault() = 0;
    virtual void ResetRigidBodyToDefault() = 0;
    // Scans the object's capabilities again.
    virtual void RefreshInitData() = 0;
    // Switches the object's animations and sprite renderers on or off.
    virtual void ChangeComponentActiveStatusAll(bool newActiveState) = 0;
    virtual void SaveToBufferCurrentRigidBodyData() = 0;
    virtual void ApplyBufferDataToRigidBody() = 0;
};
