/*
 * Takes an anchor from level set-up through collecting to its cut rope, and back again for reuse.
 * Awake records the template's placement, and Construct then applies the level's parameters on top
 * of it, so Awake has to run first. While subscribed, the anchor offers itself through GetReceiver
 * and GoalIconReceived counts down; at zero it unsubscribes and CutRoutine cuts the rope, lets the
 * joints go and fades the sprites. OnDisable puts the recorded placement back and holds the parts
 * again.
 */
#include "field/anchors/Anchor.h"

#include <algorithm>

#include "app/holders/TagDataHolder.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Label.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "field/FieldTagData.h"
#include "field/rope/Rope.h"
#include "field/rope/RopeContainerData.h"
#include "level/IAnchorParameters.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"
#include "ui/widgets/ITextCtrl.h"

namespace {

engine::Vector2 To2D(engine::Vector3 point) {
    return {point.x, point.y};
}

// Depth is not carried: a point that goes through To2D and back comes out at z 0.
engine::Vector3 To3D(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

void Anchor::Awake() {
    if (engine::GameObject* rope = _rope.Get()) _iRope = InterfaceRef<IRope>(rope->GetComponent<Rope>());
    if (engine::SpringJoint2D* spring = _anchorSpring.Get();
        spring != nullptr && _endPoint.Get() != nullptr) {
        const float distance = engine::Vector2::Distance(To2D(_endPoint->GetTransform().Position()),
                                                         To2D(GetTransform().Position()));
        // The frequency grows in proportion to the distance between anchor and end point: at
        // distance 4 and a factor of 0.5 it is 2.
        spring->SetFrequency(distance * AccessorGameSessionSettings::AnchorHawserFrequencyPerDistance());
    }
    // Has to happen before Construct moves anything, since the recorded values are what later
    // set-ups and resets start from.
    CaptureInitialPlacement();
    _counterTexts.clear();
    for (const auto& object : _counterTextObject) {
        engine::GameObject* text = object.Get();
        if (text == nullptr) continue;
        for (size_t i = 0; i < text->ComponentCount(); ++i) {
            if (auto* control = dynamic_cast<ITextCtrl*>(&text->ComponentAt(i))) {
                _counterTexts.emplace_back(control);
                // One control per object is enough; stopping at the first keeps a second text
                // component on the same object out of the counter.
                break;
            }
        }
    }
}

void Anchor::OnEnable() {
    _isOpen = false;
    // When _ropeGameObject is set, its rope replaces the one Awake found through _rope; otherwise
    // that earlier one stays.
    if (Rope* rope = _ropeGameObject.Get()) _iRope = InterfaceRef<IRope>(rope);
    Subscribe(true);
}

void Anchor::OnDisable() {
    // The parts return to their places before Hold switches the joints back on, so the joints
    // connect parts that already stand in the recorded pose.
    RestoreInitialPlacement();
    Hold(true);
    _isOpen = false;
    Subscribe(false);
}

void Anchor::Subscribe(bool subscribe) {
    // Makes repeated calls harmless: an anchor that unsubscribed on reaching zero is told to do so
    // again by OnDisable, and that second call does nothing.
    if (subscribe == _isSubscribed) return;
    _isSubscribed = subscribe;
    if (subscribe) {
        EventsHolderCommon::OnGoalIconReceiverRequest.Subscribe(this, &Anchor::GetReceiver);
    } else {
        EventsHolderCommon::OnGoalIconReceiverRequest.Unsubscribe(this, &Anchor::GetReceiver);
    }
}

// The driver's rotation is recorded in world space and the other placements in local space;
// restoring must use the matching setters. A part that is not assigned is skipped and its field
// keeps its default.
void Anchor::CaptureInitialPlacement() {
    if (engine::GameObject* driver = _anchorRotationDriver.Get())
        _initial.driverRotation = driver->GetTransform().Rotation();
    if (engine::GameObject* end = _ropeEndGameObject.Get())
        _initial.ropeEndLocalPosition = To2D(end->GetTransform().LocalPosition());
    if (engine::GameObject* base = _anchorBasePhysics.Get()) {
        _initial.basePhysicsLocalPosition = To2D(base->GetTransform().LocalPosition());
        _initial.basePhysicsLocalRotation = base->GetTransform().LocalRotation();
    }
    if (engine::SpringJoint2D* spring = _anchorSpringJoint.Get())
        _initial.springConnectedAnchor = spring->ConnectedAnchor();
    if (engine::HingeJoint2D* hinge = _anchorHingeJoint.Get())
        _initial.hingeConnectedAnchor = hinge->ConnectedAnchor();
    if (engine::Rigidbody2D* body = _anchorRigidBodyDynamic.Get())
        _initial.dynamicBodyLocalPosition = To2D(body->GetTransform().LocalPosition());
    _initial.captured = true;
}

// The connected anchors of the two joints are recorded with the rest but written back by Hold, not
// here.
void Anchor::RestoreInitialPlacement() {
    if (!_initial.captured) return;
    if (engine::GameObject* driver = _anchorRotationDriver.Get())
        driver->GetTransform().SetRotation(_initial.driverRotation);
    if (engine::GameObject* base = _anchorBasePhysics.Get()) {
        base->GetTransform().SetLocalPosition(To3D(_initial.basePhysicsLocalPosition));
        base->GetTransform().SetLocalRotation(_initial.basePhysicsLocalRotation);
    }
    if (engine::GameObject* end = _ropeEndGameObject.Get())
        end->GetTransform().SetLocalPosition(To3D(_initial.ropeEndLocalPosition));
    if (engine::Rigidbody2D* body = _anchorRigidBodyDynamic.Get()) {
        body->GetTransform().SetLocalPosition(To3D(_initial.dynamicBodyLocalPosition));
        body->GetTransform().SetLocalRotation({});
        // A body released by the cut may still be moving; without clearing both velocities it
        // would carry that motion into the next use.
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

// With true, the base is simulated and both joints are on at their recorded anchors. With false,
// all three are switched off, which leaves the dynamic parts free of them. Each anchor is written
// before its joint is enabled, so the joint does not start with an old one.
void Anchor::Hold(bool hold) {
    if (engine::Rigidbody2D* base = _anchorBaseKinematic.Get()) base->SetSimulated(hold);
    if (engine::SpringJoint2D* spring = _anchorSpringJoint.Get()) {
        spring->SetAutoConfigureConnectedAnchor(hold);
        if (hold) spring->SetConnectedAnchor(_initial.springConnectedAnchor);
        spring->SetEnabled(hold);
    }
    if (engine::HingeJoint2D* hinge = _anchorHingeJoint.Get()) {
        hinge->SetAutoConfigureConnectedAnchor(hold);
        if (hold) hinge->SetConnectedAnchor(_initial.hingeConnectedAnchor);
        hinge->SetEnabled(hold);
    }
}

void Anchor::Construct(const IAnchorParameters& parameterContainer) {
    const auto entry = std::find_if(_anchorData.begin(), _anchorData.end(), [&](const AnchorData& data) {
        return data._targetObjectId == parameterContainer.TargetObjectId();
    });
    // A target kind without an entry in _anchorData leaves the anchor exactly as it was, because
    // nothing has been changed up to here.
    if (entry == _anchorData.end()) return;
    // Undoes the fade that an earlier cut left on the sprites.
    SetFade(1.0f);
    _targetAmountToCollect = parameterContainer.TargetObjectAmount();
    Hold(true);
    _targetObjectId = parameterContainer.TargetObjectId();
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    const auto* goalIds = catalogue->GetStringGoalIdArrayWithVerification(_targetObjectId);
    // The kind's first goal id is the one GetReceiver registers this anchor under.
    _targetObjectStringId = goalIds != nullptr ? goalIds->front() : std::string();

    if (engine::GameObject* driver = _anchorRotationDriver.Get()) {
        engine::Transform& transform = driver->GetTransform();
        // The level's angle is added to the recorded rotation, not the current one, so setting up
        // again does not add up: recorded 30 and level 45 give 75 each time, where adding to the
        // current angle would give 120 the second time.
        transform.SetRotation(engine::Quaternion::AngleZ(_initial.driverRotation.AngleAroundZ() +
                                                         parameterContainer.AnchorRotation()));
        transform.SetPosition(To3D(parameterContainer.AnchorPosition()));
    }
    if (engine::GameObject* wheel = _wheelBase.Get())
        wheel->GetTransform().SetPosition(To3D(parameterContainer.WheelPosition()));

    if (engine::SpriteRenderer* anchor = _anchorColorSprite.Get())
        anchor->SetSprite(entry->_anchorColorSprite);
    if (engine::SpriteRenderer* wheel = _wheelColorSprite.Get()) wheel->SetSprite(entry->_wheelColorSprite);
    if (engine::Label* counter = _textCounter.Get()) counter->SetOutlineColor(entry->_textOutlineColor);

    std::vector<engine::Vector2> points;
    for (const engine::Vector3& point : parameterContainer.RopePoints()) points.push_back(To2D(point));
    WriteCounter(_targetAmountToCollect);

    RopeContainerData data;
    // The end point is handed over as an object and not as coordinates, which is why the driver
    // and the wheel are placed before the rope is constructed.
    data.SetEndPoint(_endPoint.Get());
    data.SetThickness(AccessorGameSessionSettings::ThicknesHawser());
    data.SetSegmentLength(AccessorGameSessionSettings::SegmentLengthHawser());
    data.SetEdgeColliderRadius(AccessorGameSessionSettings::EdgeColliderRadiusHawser());
    data.SetRopePoints(std::move(points));
    data.SetStartPointIsKinematc(true);
    data.SetUseHingeJointLayerMask(true);
    data.SetUseEdgeColliderLayerMask(true);
    data.SetPhysicsLayerMain(FieldTagData().RopePhysicsLayerMainId());
    data.SetPhysicsLayerSecondary(FieldTagData().RopePhysicsLayerSecondaryId());
    if (const engine::SpriteRenderer* anchor = _anchorColorSprite.Get()) {
        data.SetVisualSortingLayer(anchor->SortingLayerName());
        // Puts the rope two orders below the anchor sprite in the same sorting layer: an anchor at
        // 10 gives a rope at 8.
        data.SetVisualSortingOrder(anchor->SortingOrder() - 2);
    }
    data.SetLinearDrag(AccessorGameSessionSettings::RopeHawserLinearDrag());
    if (IRope* rope = _iRope.Get()) rope->Construct(data);

    // Read back after the wheel was moved above; without a wheel object the level's own position
    // stands in. The nearest stage decides when ICanReceiveIcon says yes.
    const engine::Vector2 wheelPosition = _wheelBase.Get() != nullptr
                                              ? To2D(_wheelBase->GetTransform().Position())
                                              : parameterContainer.WheelPosition();
    _stage = LevelStorage::Require().CurrentLevel()->NearestStage(wheelPosition);
    StartCoroutine(RegisterLine());
}

// The line renderer may not exist yet when Construct returns, so this looks again frame by frame.
// The registry record is set up only after _lineRenderers is filled, as that list is what
// GetLineRenderers hands out.
engine::Routine Anchor::RegisterLine() {
    co_await engine::WaitForEndOfFrame();
    while (_iRope.Get() == nullptr || _iRope->LineRenderer() == nullptr) co_await engine::NextFrame();
    _lineRenderers = {engine::Ref<engine::LineRenderer>(_iRope->LineRenderer())};
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    if (auto* record =
            registry.GetPoolManagerDataContainerOfTypeByGameObjectIfExists(typeid(IAnchor), &GetGameObject()))
        record->PrepareAndSetUp();
}

bool Anchor::ICanReceiveIcon() const {
    // An anchor on stage 1 refuses icons while the player is on stage 2, even if it still has
    // objects to collect.
    return AccessorPlayerData::Stage() == _stage && !_isOpen;
}

void Anchor::GetReceiver(EventsHolderCommon::GoalIconReceiverRegistration registration) {
    // Registers whatever the stage is; whether an icon is welcome right now is left to
    // ICanReceiveIcon.
    registration(_targetObjectStringId, this);
}

void Anchor::GoalIconReceived(engine::GameObject* /*objectToRemove*/, const std::string& goalId,
                              float /*delay*/) {
    const PrefabName kind = ObjectsStorage::RequireCatalogue()->GetPrefabEnumIdByGoalStringId(goalId);
    // Kinds are compared, not strings, so another goal id that maps to the same kind counts as
    // well. The test for more than 0 keeps late icons from pushing the count below zero or
    // starting a second cut: with 2 to collect, the second icon opens the anchor and a third
    // changes nothing.
    if (kind == _targetObjectId && _targetAmountToCollect > 0) {
        --_targetAmountToCollect;
        WriteCounter(_targetAmountToCollect);
        if (_targetAmountToCollect == 0) {
            WriteCounter(0);
            // New requests no longer reach the anchor from here on, and _isOpen makes it refuse
            // icons from those who already hold it as a receiver.
            Subscribe(false);
            _isOpen = true;
            StartCoroutine(CutRoutine(AccessorGameSessionSettings::AnchorRopeCutDelay(),
                                      AccessorGameSessionSettings::AnchorHawserDisappearingTime()));
        }
    }
    // Outside the check, so the sound plays for each icon that arrives, counted or not.
    if (engine::AudioSource* audio = _audioSource.Get()) audio->Play();
}

void Anchor::WriteCounter(int value) {
    for (const auto& text : _counterTexts)
        if (ITextCtrl* control = text.Get()) control->SetText(std::to_string(value));
}

engine::Routine Anchor::CutRoutine(float cutDelay, float disappearingTime) {
    co_await engine::WaitForSeconds(cutDelay);
    if (IRope* rope = _iRope.Get()) rope->Cut(0.0f);
    // The joints let go only after the rope has been cut, so until then the anchor hangs as it was
    // set up.
    Hold(false);
    if (_anchorSpritesRenderers.empty()) co_return;
    float passed = 0.0f;
    // Alpha falls in a straight line: 0.5 s into a 2 s fade it is 1 - 0.5 / 2 = 0.75. A time of 0
    // never enters the loop, so there is no division by zero.
    while (passed < disappearingTime) {
        SetFade(1.0f - passed / disappearingTime);
        co_await engine::WaitForEndOfFrame();
        passed += engine::Time::DeltaTime();
    }
}

void Anchor::SetFade(float alpha) {
    // Writes white together with the alpha, so a tint on these renderers is replaced.
    for (const auto& sprite : _anchorSpritesRenderers)
        if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

std::optional<std::vector<engine::SpriteRenderer*>> Anchor::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

// The rope's line joins this list when RegisterLine gets that far, which is at the earliest the
// end of the frame in which Construct ran.
std::optional<std::vector<engine::LineRenderer*>> Anchor::GetLineRenderers() const {
    return ResolveRefs(_lineRenderers);
}
