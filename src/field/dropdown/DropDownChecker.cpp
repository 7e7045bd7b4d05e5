/*
 * Places two buoys, has a rope built between them and keeps turning their back sides to match a
 * direction object. The work is spread over end-of-frame waits: Construct moves the parts at once,
 * Build later hands the rope its data and tunes the springs, and RegisterLine waits for the rope's
 * line renderer before it sets up the registry record. The _constructed flag decides whether
 * enabling starts a Build of its own. The layer given to the whole hierarchy is the one
 * DropDownGoalObject compares its contacts with.
 */
#include "field/dropdown/DropDownChecker.h"

#include "app/holders/TagDataHolder.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "field/FieldTagData.h"
#include "field/rope/Rope.h"
#include "field/rope/RopeContainerData.h"
#include "level/InterfaceRef.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"

namespace {

// Share of the remaining angle closed at each redraw: a gap of 20 degrees shrinks to 4, then to
// 0.8 if the direction holds still.
constexpr float BacksideTurnShare = 0.8f;

engine::Vector3 To3D(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

// An unset or destroyed object yields a default vector, so whatever is aligned to it lands there
// instead of the call failing.
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& object) {
    return object.Get() != nullptr ? object->GetTransform().Position() : engine::Vector3{};
}

void PlaceAt(const engine::Ref<engine::GameObject>& object, engine::Vector3 position) {
    if (engine::GameObject* target = object.Get()) target->GetTransform().SetPosition(position);
}

}  // namespace

void DropDownChecker::OnEnable() {
    // Cleared before the wait in Enabling, so that a Construct call later in the same frame can
    // set it again. Construct has to come before that wait ends, or a Build without points has
    // already been started.
    _constructed = false;
    StartCoroutine(Enabling());
}

engine::Routine DropDownChecker::Enabling() {
    co_await engine::WaitForEndOfFrame();
    const int frequency = AccessorGameSessionSettings::DropDownCheckerBackSideRedrawFrequency();
    // A frequency of 40 redraws a second gives 0.025 s; zero or a negative value falls back to
    // that same delay, which also keeps the division from meeting zero.
    _backsideRedrawingDelay = frequency > 0 ? 1.0f / static_cast<float>(frequency) : 0.025f;
    // A checker the level built keeps the level's rope; only one placed without it gets a straight rope.
    if (!_constructed) StartCoroutine(Build(std::nullopt));
    StartCoroutine(BacksideRedraw());
}

void DropDownChecker::Construct(engine::Vector2 leftBuoyPosition, engine::Vector2 rightBuoyPosition,
                                const std::optional<std::vector<engine::Vector3>>& ropePoints) {
    _constructed = true;
    // Build waits for the end of the frame before it touches anything, so the placements below are
    // finished by the time it uses the end point and measures the springs.
    StartCoroutine(Build(ropePoints));
    // The back side goes first and the align points are read afterwards, so that any of them
    // hanging under it are read at their new place.
    PlaceAt(_leftBuoyData._buoyBacksideObject, To3D(leftBuoyPosition));
    PlaceAt(_leftBuoyData._buoyFrontsideObject, PositionOf(_leftBuoyData._alignPointForFrontside));
    if (Rope* rope = _ropeGameObject.Get())
        rope->GetTransform().SetPosition(PositionOf(_leftBuoyData._alignPointRope));
    PlaceAt(_leftBuoyData._staticRigidBody, PositionOf(_leftBuoyData._alignPointForFrontside));

    PlaceAt(_rightBuoyData._buoyBacksideObject, To3D(rightBuoyPosition));
    PlaceAt(_rightBuoyData._buoyFrontsideObject, PositionOf(_rightBuoyData._alignPointForFrontside));
    PlaceAt(_endPoint, PositionOf(_rightBuoyData._alignPointRope));
    PlaceAt(_rightBuoyData._staticRigidBody, PositionOf(_rightBuoyData._buoyBacksideObject));
}

// The points are taken by value because the routine resumes after its caller has returned; a
// reference could by then point at a list that is gone.
engine::Routine DropDownChecker::Build(std::optional<std::vector<engine::Vector3>> ropePoints) {
    co_await engine::WaitForEndOfFrame();
    const int layer = FieldTagData().DropDownCheckerPhysicsLayerId();
    RopeContainerData data;
    data.SetEndPoint(_endPoint.Get());
    data.SetThickness(AccessorGameSessionSettings::ThicknesHawser() * GetTransform().LocalScale().x);
    data.SetSegmentLength(AccessorGameSessionSettings::SegmentLengthHawser());
    data.SetEdgeColliderRadius(AccessorGameSessionSettings::EdgeColliderRadiusHawser());
    // Only x and y reach the rope. Without points the container is left as it was created, which
    // is the case when Enabling starts the build.
    if (ropePoints) {
        std::vector<engine::Vector2> points;
        for (const engine::Vector3& point : *ropePoints) points.push_back({point.x, point.y});
        data.SetRopePoints(std::move(points));
    }
    data.SetStartPointIsKinematc(false);
    data.SetUseHingeJointLayerMask(true);
    data.SetUseEdgeColliderLayerMask(false);
    data.SetPhysicsLayerMain(layer);
    data.SetPhysicsLayerSecondary(layer);
    // The rope is drawn two orders behind the buoy on the same sorting layer: a buoy at order 10
    // puts it at 8.
    if (const engine::SpriteRenderer* buoy = _buoySpriteRenderer.Get()) {
        data.SetVisualSortingLayer(buoy->SortingLayerName());
        data.SetVisualSortingOrder(buoy->SortingOrder() - 2);
    }
    data.SetSegmentAmount(0);
    data.SetLinearDrag(AccessorGameSessionSettings::RopeHawserLinearDrag());
    if (Rope* rope = _ropeGameObject.Get()) rope->Construct(data);
    SetSprings();
    StartCoroutine(RegisterLine());
    // Comes after the rope's Construct so that children added to the hierarchy by then get the
    // layer too.
    SetLayerRecursively(GetGameObject(), layer);
}

// Makes the spring frequency proportional to the gap between the joints, so it has to run once the
// buoys are in place. With a gap of 4, 0.5 per unit and a multiplier of 0.5, the left spring gets
// 2 and the right one 1. If either joint is missing, neither is changed.
void DropDownChecker::SetSprings() {
    engine::SpringJoint2D* left = _leftBuoyData._springJoint.Get();
    engine::SpringJoint2D* right = _rightBuoyData._springJoint.Get();
    if (left == nullptr || right == nullptr) return;
    const engine::Vector3 a = left->GetTransform().Position();
    const engine::Vector3 b = right->GetTransform().Position();
    const float distance = engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
    const float perDistance = AccessorGameSessionSettings::DropDownSpringFrequencyPerDistance();
    left->SetFrequency(distance * perDistance);
    right->SetFrequency(distance * perDistance *
                        AccessorGameSessionSettings::DropDownSecondBuoySpringFrequencyMultiplier());
}

engine::Routine DropDownChecker::RegisterLine() {
    co_await engine::WaitForEndOfFrame();
    while (_ropeGameObject.Get() == nullptr || _ropeGameObject->LineRenderer() == nullptr)
        co_await engine::NextFrame();
    // Replaces whatever CollectRenderers stored, so GetLineRenderers now answers with the rope's
    // line alone.
    _lineRenderers = {engine::Ref<engine::LineRenderer>(_ropeGameObject->LineRenderer())};
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    if (auto* record = registry.GetPoolManagerDataContainerOfTypeByGameObjectIfExists(
            typeid(IDropdownChecker), &GetGameObject()))
        record->PrepareAndSetUp();
}

void DropDownChecker::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        SetLayerRecursively(transform.GetChild(i).GetGameObject(), layer);
}

engine::Routine DropDownChecker::BacksideRedraw() {
    while (true) {
        co_await engine::WaitForSeconds(_backsideRedrawingDelay);
        TurnBackside(_leftBuoyData);
        TurnBackside(_rightBuoyData);
    }
}

// Closes part of the angle between the back side and its direction object. From 350 to 10 degrees
// the raw difference is -340, which wraps to +20; 0.8 of that is 16, so the new angle is 366, the
// same as 6, and the turn passes through zero instead of going all the way back.
void DropDownChecker::TurnBackside(const BuoyData& buoy) {
    engine::GameObject* backside = buoy._buoyBacksideObject.Get();
    const engine::GameObject* direction = buoy._copyDirectionFrom.Get();
    if (backside == nullptr || direction == nullptr) return;
    const float from = backside->GetTransform().Rotation().AngleAroundZ();
    const float to = direction->GetTransform().Rotation().AngleAroundZ();
    // The shorter way round, as a normalised interpolation of the two turns goes.
    float turn = to - from;
    while (turn > 180.0f) turn -= 360.0f;
    while (turn < -180.0f) turn += 360.0f;
    backside->GetTransform().SetRotation(engine::Quaternion::AngleZ(from + turn * BacksideTurnShare));
}

void DropDownChecker::CollectRenderers() {
    _spriteRenderers = MakeRefs(GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
    _lineRenderers = MakeRefs(GetGameObject().GetComponentsInChildren<engine::LineRenderer>(true));
}

std::optional<std::vector<engine::SpriteRenderer*>> DropDownChecker::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

std::optional<std::vector<engine::LineRenderer*>> DropDownChecker::GetLineRenderers() const {
    return ResolveRefs(_lineRenderers);
}
