#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventsHolderCommon.h"
#include "core/kinds/PrefabName.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/IAnchor.h"
#include "level/ILineRendererUtility.h"
#include "level/ISpriteRenderUtility.h"
#include "level/InterfaceRef.h"
#include "ui/IGoalIconReceiver.h"

namespace engine {
class AudioSource;
class HingeJoint2D;
class Label;
class LineRenderer;
class Rigidbody2D;
class Sprite;
class SpringJoint2D;
class SpriteRenderer;
}  // namespace engine
class IRope;
class ITextCtrl;
class Rope;

// The hawser anchor: a lock on the field holding a rope from its wheel. Every goal icon of its target kind
// collected while its stage is the player's flies to its wheel too and counts it down; at zero the rope is
// cut after a short delay, the anchor's hold lets go and it fades out.
class Anchor final : public engine::Component,
                     public IAnchor,
                     public IGoalIconReceiver,
                     public ISpriteRenderUtility,
                     public ILineRendererUtility {
public:
    // How the anchor looks for one target kind.
    struct AnchorData {
        PrefabName _targetObjectId = PrefabName::Non;
        std::shared_ptr<const engine::Sprite> _anchorColorSprite;
        std::shared_ptr<const engine::Sprite> _wheelColorSprite;
        engine::Color _textOutlineColor = engine::Color::Black();
    };

    Anchor() = default;
    Anchor(const Anchor&) = default;

    // Takes the rope and the counter texts and captures the template's placement.
    void Awake() override;
    // Open for icons again, and answering receiver requests.
    void OnEnable() override;
    // Back to the template's placement, holding again; no more receiver requests.
    void OnDisable() override;

    // Nothing happens when no look is set for the target kind; otherwise the anchor takes its amount, pose,
    // looks and rope, and the stage nearest to its wheel.
    void Construct(const IAnchorParameters& parameterContainer) override;

    engine::GameObject* IGetTargetObject() override { return _wheelBase.Get(); }
    std::string GoalObjectStringId() const override { return _targetObjectStringId; }
    // While the player is on the anchor's stage and it is still closed.
    bool ICanReceiveIcon() const override;
    // Counts an icon of the target kind down (the sound plays for any icon); at zero cuts the rope.
    void GoalIconReceived(engine::GameObject* objectToRemove, const std::string& goalId,
                          float delay) override;
    // Answers a receiver request with the anchor's goal id.
    void GetReceiver(EventsHolderCommon::GoalIconReceiverRegistration registration);

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;
    std::optional<std::vector<engine::LineRenderer*>> GetLineRenderers() const override;

    PrefabName TargetObjectId() const { return _targetObjectId; }
    int AmountToCollect() const { return _targetAmountToCollect; }
    bool IsOpen() const { return _isOpen; }
    int Stage() const { return _stage; }

    // Editor-set.
    std::vector<AnchorData> _anchorData;
    engine::Ref<Rope> _ropeGameObject;
    engine::Ref<engine::GameObject> _rope;
    engine::Ref<engine::GameObject> _endPoint;
    engine::Ref<engine::GameObject> _anchorRotationDriver;
    engine::Ref<engine::GameObject> _wheelBase;
    engine::Ref<engine::SpriteRenderer> _anchorColorSprite;
    engine::Ref<engine::SpriteRenderer> _wheelColorSprite;
    engine::Ref<engine::Label> _textCounter;
    std::vector<engine::Ref<engine::GameObject>> _counterTextObject;
    std::vector<engine::Ref<engine::SpriteRenderer>> _anchorSpritesRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    engine::Ref<engine::SpringJoint2D> _anchorSpring;
    engine::Ref<engine::SpringJoint2D> _anchorSpringJoint;
    engine::Ref<engine::HingeJoint2D> _anchorHingeJoint;
    engine::Ref<engine::Rigidbody2D> _anchorBaseKinematic;
    engine::Ref<engine::GameObject> _anchorBasePhysics;
    engine::Ref<engine::GameObject> _ropeEndGameObject;
    engine::Ref<engine::Rigidbody2D> _anchorRigidBodyDynamic;
    engine::Ref<engine::AudioSource> _audioSource;
    // The rope's line once it is built, for the registry.
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;

private:
    // The template's placement; every anchor comes from one template.
    struct InitialPlacement {
        bool captured = false;
        engine::Quaternion driverRotation;
        engine::Vector2 ropeEndLocalPosition;
        engine::Vector2 basePhysicsLocalPosition;
        engine::Quaternion basePhysicsLocalRotation;
        engine::Vector2 springConnectedAnchor;
        engine::Vector2 hingeConnectedAnchor;
        engine::Vector2 dynamicBodyLocalPosition;
    };

    void CaptureInitialPlacement();
    void RestoreInitialPlacement();
    void Hold(bool hold);
    void WriteCounter(int value);
    void Subscribe(bool subscribe);
    engine::Routine CutRoutine(float cutDelay, float disappearingTime);
    engine::Routine RegisterLine();
    void SetFade(float alpha);

    InterfaceRef<IRope> _iRope;
    std::vector<InterfaceRef<ITextCtrl>> _counterTexts;
    PrefabName _targetObjectId = PrefabName::Non;
    std::string _targetObjectStringId;
    int _targetAmountToCollect = 0;
    bool _isOpen = false;
    bool _isSubscribed = false;
    int _stage = -1;
    InitialPlacement _initial;
};
