/*
 * Keeps three kinds of state about one object side by side: references to its capabilities, flags
 * for the ones a scan has found, and optional records for restoring it. A scan can write all
 * three, while the setters replace a reference alone, so a flag and its reference can differ. Body
 * settings have two independent records: one taken by a scan and put back by
 * ResetRigidBodyToDefault, the other filled and applied through the buffer methods. An entry
 * starts as not ready, and PrepareAndSetUp changes that.
 */
#pragma once

#include <array>
#include <optional>
#include <typeindex>
#include <vector>

#include "core/singleton/IReadyToUse.h"
#include "engine/scene/Ref.h"
#include "field/IAnchor.h"
#include "field/IBooster.h"
#include "field/IDropdownChecker.h"
#include "field/IFieldObject.h"
#include "field/INormalColoredBallObject.h"
#include "field/IPetBuoyLocked.h"
#include "level/IAnimationUtility.h"
#include "level/IColliderUtility.h"
#include "level/IDecorationObjectUtility.h"
#include "level/IGameObjectUtility.h"
#include "level/ILineRendererUtility.h"
#include "level/IPoolManagerDataContainer.h"
#include "level/IRigidbodyUtility.h"
#include "level/ISpriteRenderUtility.h"
#include "level/InterfaceRef.h"
#include "level/LineRenderData.h"
#include "level/RigidBodyData.h"
#include "level/SpriteRenderData.h"
#include "ui/IGoalIconFlyingObject.h"

namespace engine {
class Collider2D;
}

// The registry entry of one pooled object: its kind, scene object and on-field flag, the capabilities it
// offers (searched only when the entry is made or asked to set up again, never removed by a later scan), its
// colliders, and the snapshots of its initial sprite, line and body settings, restored only on request.
// Only the registry makes entries. Main thread only.
class PoolManagerDataContainer final : public IPoolManagerDataContainer, public IReadyToUse {
public:
    // The fifteen capability types, in their fixed order: the scene object, then the fourteen interfaces.
    static const std::array<std::type_index, 15>& AllSupportedTypeArray();

    // Scans the object and collects the colliders of the object and its active descendants.
    PoolManagerDataContainer(engine::GameObject& driverGameObject, PrefabName objectId);

    bool IsActiveOnScene() const { return _isActiveOnScene; }
    // Changes the flag alone. The scene object and its components are not switched;
    // ChangeActiveStatus does both and sets this flag as well.
    void SetIsActiveOnScene(bool active) { _isActiveOnScene = active; }
    // Null when the object had no collider when the entry was made.
    const std::optional<std::vector<engine::Ref<engine::Collider2D>>>& Colliders() const {
        return _colliders;
    }
    // Returns this same entry through its interface, not a copy, so changes made there are seen
    // here.
    IPoolManagerDataContainer& AsIPoolManagerDataContainer() { return *this; }

    // Activates or deactivates the object with its animations and sprite renderers; switching on a field
    // object also makes its body dynamic and enables its colliders.
    void ChangeActiveStatus(bool newStatus);

    PrefabName ObjectId() const override { return _objectId; }
    engine::GameObject* GameObject() const override { return _gameObject.Get(); }
    // Does not scan the new object. Capabilities and snapshots still describe the former one until
    // PrepareAndSetUp or RefreshInitData runs, and the collider list is not collected again even
    // then.
    void SetGameObject(engine::GameObject* gameObject) override { _gameObject = gameObject; }
    // Returned by reference, so a caller who keeps it sees flags raised by later scans and must
    // not outlive the entry.
    const CapabilityMap& DictionarySuportedInterfaces() const override {
        return _dictionarySuportedInterfaces;
    }

    ::IFieldObject* IFieldObject() const override { return _iFieldObject.Get(); }
    // Replaces the reference only, as do the other capability setters below. The flag in the map
    // keeps its value, so code that tests the flag first, such as ChangeActiveStatus, passes over
    // a capability set here if no scan ever found one.
    void SetIFieldObject(::IFieldObject* value) override {
        _iFieldObject = InterfaceRef<::IFieldObject>(value);
    }
    ::IDropdownChecker* IDropdownChecker() const override { return _iDropdownChecker.Get(); }
    void SetIDropdownChecker(::IDropdownChecker* value) override {
        _iDropdownChecker = InterfaceRef<::IDropdownChecker>(value);
    }
    ::INormalColoredBallObject* INormalColoredBallObject() const override {
        return _iNormalColoredBallObject.Get();
    }
    void SetINormalColoredBallObject(::INormalColoredBallObject* value) override {
        _iNormalColoredBallObject = InterfaceRef<::INormalColoredBallObject>(value);
    }
    ::IAnchor* IAnchor() const override { return _iAnchor.Get(); }
    void SetIAnchor(::IAnchor* value) override { _iAnchor = InterfaceRef<::IAnchor>(value); }
    ::IPetBuoyLocked* IPetBuoyLocked() const override { return _iPetBuoyLocked.Get(); }
    void SetIPetBuoyLocked(::IPetBuoyLocked* value) override {
        _iPetBuoyLocked = InterfaceRef<::IPetBuoyLocked>(value);
    }
    ::IBooster* IBooster() const override { return _iBooster.Get(); }
    void SetIBooster(::IBooster* value) override { _iBooster = InterfaceRef<::IBooster>(value); }
    ::IGoalIconFlyingObject* IGoalIconFlyingObject() const override { return _iGoalIconFlyingObject.Get(); }
    void SetIGoalIconFlyingObject(::IGoalIconFlyingObject* value) override {
        _iGoalIconFlyingObject = InterfaceRef<::IGoalIconFlyingObject>(value);
    }
    ::ISpriteRenderUtility* ISpriteRenderUtility() const override { return _iSpriteRenderUtility.Get(); }
    void SetISpriteRenderUtility(::ISpriteRenderUtility* value) override {
        _iSpriteRenderUtility = InterfaceRef<::ISpriteRenderUtility>(value);
    }
    ::ILineRendererUtility* ILineRendererUtility() const override { return _iLineRendererUtility.Get(); }
    void SetILineRendererUtility(::ILineRendererUtility* value) override {
        _iLineRendererUtility = InterfaceRef<::ILineRendererUtility>(value);
    }
    ::IGameObjectUtility* IGameObjectUtility() const override { return _iGameObjectUtility.Get(); }
    void SetIGameObjectUtility(::IGameObjectUtility* value) override {
        _iGameObjectUtility = InterfaceRef<::IGameObjectUtility>(value);
    }
    ::IDecorationObjectUtility* IDecorationObjectUtility() const override {
        return _iDecorationObjectUtility.Get();
    }
    void SetIDecorationObjectUtility(::IDecorationObjectUtility* value) override {
        _iDecorationObjectUtility = InterfaceRef<::IDecorationObjectUtility>(value);
    }
    ::IRigidbodyUtility* IRigidbodyUtility() const override { return _iRigidbodyUtility.Get(); }
    void SetIRigidbodyUtility(::IRigidbodyUtility* value) override {
        _iRigidbodyUtility = InterfaceRef<::IRigidbodyUtility>(value);
    }
    ::IColliderUtility* IColliderUtility() const override { return _iColliderUtility.Get(); }
    void SetIColliderUtility(::IColliderUtility* value) override {
        _iColliderUtility = InterfaceRef<::IColliderUtility>(value);
    }
    ::IAnimationUtility* IAnimationUtility() const override { return _iAnimationUtility.Get(); }
    void SetIAnimationUtility(::IAnimationUtility* value) override {
        _iAnimationUtility = InterfaceRef<::IAnimationUtility>(value);
    }

    // Answers from the flags, not from the references, so it stays true for a capability whose
    // reference has since become null. The type must be one of the fifteen supported ones: at()
    // throws for an unknown key instead of answering false.
    bool CheckIfContains(std::type_index type) const override {
        return _dictionarySuportedInterfaces.at(type);
    }
    // Scans again and then marks the entry ready. It also retakes the snapshots, so it should run
    // while the object still has the settings that resets are to restore.
    void PrepareAndSetUp() override;
    void ResetToDefaultAll() override;
    void ResetToDefaultNullVerificationAll() override;
    void ResetSpriteDataToDefault() override;
    void ResetLineRenderToDefault() override;
    void ResetRigidBodyToDefault() override;
    void RefreshInitData() override;
    // Switches animations, animators and sprite renderers without activating the object or
    // changing the on-field flag.
    void ChangeComponentActiveStatusAll(bool newActiveState) override;
    // Overwrites the previous buffer; the initial body snapshot is not affected.
    void SaveToBufferCurrentRigidBodyData() override;
    void ApplyBufferDataToRigidBody() override;

    // The snapshots (none when not taken) and the buffered body record.
    const std::optional<std::vector<SpriteRenderData>>& SpriteInitData() const { return _spriteInitData; }
    const std::optional<std::vector<LineRenderData>>& LineRenderInitData() const {
        return _lineRenderInitData;
    }
    const std::optional<RigidBodyData>& RigidBodyInitData() const { return _rigidBodyInitData; }
    const std::optional<RigidBodyData>& RigidBodyBufferData() const { return _rigidBodyBufferData; }

private:
    // Defined in the .cpp, which works because it is private and used only there.
    template <class I>
    bool Find(engine::GameObject& object, InterfaceRef<I>& field);
    void FillComponentData(engine::GameObject& object);
    engine::Rigidbody2D* Body() const;

    // Follows what callers asked for and is not read back from the scene object's own activity.
    bool _isActiveOnScene = false;
    engine::Ref<engine::GameObject> _gameObject;
    // Set by the constructor, with no setter, so an entry keeps its kind even when its scene
    // object is replaced.
    PrefabName _objectId = PrefabName::Non;
    // This and the references below are filled by a scan or a setter and may be null at any time,
    // so test Get() before use.
    InterfaceRef<::IFieldObject> _iFieldObject;
    InterfaceRef<::IDropdownChecker> _iDropdownChecker;
    InterfaceRef<::INormalColoredBallObject> _iNormalColoredBallObject;
    InterfaceRef<::IAnchor> _iAnchor;
    InterfaceRef<::IPetBuoyLocked> _iPetBuoyLocked;
    InterfaceRef<::IBooster> _iBooster;
    InterfaceRef<::IGoalIconFlyingObject> _iGoalIconFlyingObject;
    InterfaceRef<::ISpriteRenderUtility> _iSpriteRenderUtility;
    InterfaceRef<::ILineRendererUtility> _iLineRendererUtility;
    InterfaceRef<::IGameObjectUtility> _iGameObjectUtility;
    InterfaceRef<::IDecorationObjectUtility> _iDecorationObjectUtility;
    InterfaceRef<::IRigidbodyUtility> _iRigidbodyUtility;
    InterfaceRef<::IColliderUtility> _iColliderUtility;
    InterfaceRef<::IAnimationUtility> _iAnimationUtility;
    // Filled once by the constructor. Colliders added, or children activated, after that do not
    // appear here.
    std::optional<std::vector<engine::Ref<engine::Collider2D>>> _colliders;
    // Holds a key for each of the fifteen types from construction on; scans turn flags from false
    // to true and nothing here turns them back.
    CapabilityMap _dictionarySuportedInterfaces;
    // Record i belongs to renderer i of the capability's list, with default records in place of
    // null renderers. An empty optional means no list was given, while an empty vector means the
    // list had no entries.
    std::optional<std::vector<SpriteRenderData>> _spriteInitData;
    std::optional<std::vector<LineRenderData>> _lineRenderInitData;
    std::optional<RigidBodyData> _rigidBodyInitData;
    // Empty until the first save, and independent of _rigidBodyInitData, so a temporary body state
    // can be kept without losing the initial one.
    std::optional<RigidBodyData> _rigidBodyBufferData;
};
