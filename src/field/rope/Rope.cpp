/*
 * Builds, redraws and cuts a rope made of hinged bodies. Construct starts a coroutine that settles
 * the points, removes the earlier build and then makes segments, collider and line. Update copies
 * the segments' positions back into the point lists at a set rate and feeds the line and the
 * collider from them. Cut runs as a second coroutine that makes the bursts and takes the build
 * down. The flags _isCreated and _isCutted decide whether Update does any work.
 */
#include "field/rope/Rope.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderAudio.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float SegmentMass = 25.0f;
constexpr float SegmentAngularDrag = 50.0f;
// Replaces SegmentMass on the last segment, the one that the end object's hinge is tied to.
constexpr float LastSegmentMass = 1.0f;
constexpr float EndPointDrag = 1.0f;
constexpr float MinEdgeLength = 0.01f;

// The third component is fixed text because rope points are 2D; snprintf shortens an overlong text
// instead of writing past the buffer.
std::string VectorText(engine::Vector2 point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, 0.00)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

engine::Vector2 Position2D(const engine::GameObject& object) {
    const engine::Vector3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

}  // namespace

// Entry i belongs to segment i: a joint that is gone stays in the list as null, whereas
// ParticleObjects leaves such entries out.
std::vector<engine::HingeJoint2D*> Rope::RopeHingeJoint() const {
    std::vector<engine::HingeJoint2D*> joints;
    for (const auto& joint : _ropeHingeJoints) joints.push_back(joint.Get());
    return joints;
}

std::vector<engine::GameObject*> Rope::ParticleObjects() const {
    std::vector<engine::GameObject*> objects;
    for (const auto& object : _particleObjects)
        if (object.Get() != nullptr) objects.push_back(object.Get());
    return objects;
}

void Rope::Construct(const IRopeData& ropeData) {
    GetGameObject().SetActive(true);
    // The data is copied before the coroutine first waits, so the caller's record may go away as
    // soon as this returns.
    StartCoroutine(Construction(RopeContainerData(ropeData)));
}

void Rope::Cut(float delay) {
    StartCoroutine(CutRoutine(delay));
}

// With _isCreated cleared, a rope that is enabled again stays idle in Update until a construction
// finishes.
void Rope::OnEnable() {
    _isCutted = false;
    _isCreated = false;
}

void Rope::OnDisable() {
    for (auto it = _particleObjects.rbegin(); it != _particleObjects.rend(); ++it)
        if (engine::GameObject* burst = it->Get()) engine::Destroy(*burst);
    _particleObjects.clear();
}

// Takes the record by value: the coroutine keeps its own copy across the wait, where a reference
// to the caller's temporary would dangle.
engine::Routine Rope::Construction(RopeContainerData data) {
    co_await engine::WaitForEndOfFrame();
    _isCutted = false;
    _ropeData = data;
    const int perSecond = AccessorGameSessionSettings::UpdateAmountDrawPerSecondRope();
    // A rate of 40 per second gives 0.025 s between redraws; a rate of zero or less gives 0, which
    // redraws in every Update.
    _updateTime = perSecond > 0 ? 1.0f / static_cast<float>(perSecond) : 0.0f;
    // An end that is already set wins over the one in the data. A missing end is only logged here:
    // a rope with given points is still built, a straight one is refused by StraightRope.
    if (_endPoint.Get() == nullptr) _endPoint = data.EndPoint();
    if (_endPoint.Get() == nullptr) engine::Debug::LogError("\t Rope end point is missing");

    if (const auto& points = data.RopePoints(); points && !points->empty()) {
        _ropePointsV2 = *points;
        _ropePointsV3.clear();
        for (const engine::Vector2 point : _ropePointsV2) _ropePointsV3.push_back({point.x, point.y, 0.0f});
        // Given points fix the segment count, whatever amount the data asks for.
        _segmentAmount = static_cast<int>(_ropePointsV2.size());
    } else if (!StraightRope(data)) {
        // Leaves before DestroyBuild, so an earlier build stays in place when the new points
        // cannot be worked out.
        co_return;
    }
    // Sized even when no collider is built, because Redraw writes to this list with the same index
    // as to the others.
    _ropePointsEdgeColliderV2.assign(_ropePointsV2.size(), engine::Vector2{});

    DestroyBuild();
    // BuildSegments and BuildLine both dereference this holder, so it has to exist before they
    // run.
    _ropeThingsHolder = &GetGameObject().GetScene()->CreateGameObject("RopeThingsHolder", &GetTransform());
    // The flag decides whether there are segments at all. Without them Redraw finds no joints and
    // the line keeps its first points.
    if (data.UseHingeJointLayerMask()) BuildSegments(data, data.EndPoint());
    if (data.UseEdgeColliderLayerMask()) BuildEdgeCollider(data);
    BuildLine(data);
    // Set last, so that Update does not touch a half-made rope.
    _isCreated = true;
}

bool Rope::StraightRope(const RopeContainerData& data) {
    const engine::Vector2 start = Position2D(GetGameObject());
    engine::GameObject* end = _endPoint.Get();
    if (end == nullptr) {
        engine::Debug::Log("\t Start or End point are NULL");
        return false;
    }
    const engine::Vector2 finish = Position2D(*end);
    const engine::Vector2 way = finish - start;
    const float distance = way.Magnitude();
    if (distance == 0.0f) {
        engine::Debug::Log("Distance between start and end points is 0 ");
        return false;
    }
    int count = data.SegmentAmount();
    // A count given in the data is used as it is. Otherwise a rope 10 units long with a spacing of
    // 0.5 and a multiplier of 1 gets 20 segments; rounding up gives even a very short rope one.
    if (count == 0 && data.SegmentLength() > 0.0f) {
        count = static_cast<int>(std::ceil(distance / data.SegmentLength() *
                                           AccessorGameSessionSettings::RopeSegmentAmountMultiplier()));
    }
    if (count <= 0) {
        engine::Debug::LogError("\t Rope has no segment length to count its segments by");
        return false;
    }
    engine::Debug::Log("\t Creating rope points: " + VectorText(start) + "\t " + VectorText(finish));
    _ropePointsV2.clear();
    _ropePointsV3.clear();
    for (int i = 0; i < count; ++i) {
        // Point i lies i/count of the way along: with 20 segments over 10 units the offsets run 0,
        // 0.5 and so on up to 9.5.
        const engine::Vector2 point = start + way / static_cast<float>(count) * static_cast<float>(i);
        _ropePointsV2.push_back(point);
        _ropePointsV3.push_back({point.x, point.y, 0.0f});
    }
    _segmentAmount = count;
    return true;
}

void Rope::DestroyBuild() {
    if (engine::GameObject* holder = _ropeThingsHolder.Get()) engine::Destroy(*holder);
    if (engine::GameObject* holder = _edgeColliderHolder.Get()) engine::Destroy(*holder);
    // The first segment hangs under the rope itself, not under the holder, so destroying the
    // holder does not reach it; the joint list does.
    for (auto it = _ropeHingeJoints.rbegin(); it != _ropeHingeJoints.rend(); ++it)
        if (engine::HingeJoint2D* joint = it->Get()) engine::Destroy(joint->GetGameObject());
    _ropeThingsHolder = nullptr;
    _edgeColliderHolder = nullptr;
    _ropeEdgeCollider = nullptr;
    _ropeHingeJoints.clear();
}

// Chains the bodies in point order, each hinge tied to the body before it, then fastens the two
// ends. The first hinge has no earlier body and is tied to the main joint's body, if there is one.
void Rope::BuildSegments(const RopeContainerData& data, engine::GameObject* endPoint) {
    engine::GameObject& holder = *_ropeThingsHolder;
    engine::Rigidbody2D* previous = nullptr;
    for (size_t i = 0; i < _ropePointsV2.size(); ++i) {
        engine::GameObject& segment = GetGameObject().GetScene()->CreateGameObject(
            "RopeSegment " + std::to_string(i), &holder.GetTransform());
        segment.SetTag(GetGameObject().Tag());
        segment.SetLayer(data.PhysicsLayerMain());
        const engine::Vector2 point = _ropePointsV2[i];
        segment.GetTransform().SetPosition({point.x, point.y, 0.0f});
        auto& body = segment.AddComponent<engine::Rigidbody2D>();
        body.SetMass(SegmentMass);
        body.SetAngularDrag(SegmentAngularDrag);
        body.SetDrag(data.LinearDrag());
        segment.AddComponent<engine::CircleCollider2D>(data.EdgeColliderRadius());
        auto& joint = segment.AddComponent<engine::HingeJoint2D>();
        joint.SetUseMotor(false);
        joint.SetMotor({0.0f, joint.Motor().maxMotorTorque});
        joint.SetUseLimits(false);
        if (previous != nullptr) joint.SetConnectedBody(previous);
        _ropeHingeJoints.emplace_back(&joint);
        previous = &body;
    }
    if (_ropeHingeJoints.empty()) return;

    engine::HingeJoint2D& last = *_ropeHingeJoints.back();
    engine::Rigidbody2D& lastBody = *last.AttachedRigidbody();
    lastBody.SetMass(LastSegmentMass);
    if (endPoint != nullptr) {
        // Straight points stop one step short of the end, so the last body is moved onto the end
        // object before that object's hinge is tied to it.
        lastBody.SetPosition(Position2D(*endPoint));
        if (auto* endBody = endPoint->GetComponent<engine::Rigidbody2D>()) endBody->SetDrag(EndPointDrag);
        if (auto* endJoint = endPoint->GetComponent<engine::HingeJoint2D>()) {
            endJoint->SetEnabled(true);
            endJoint->SetConnectedBody(&lastBody);
        }
    }
    engine::HingeJoint2D& first = *_ropeHingeJoints.front();
    if (engine::HingeJoint2D* main = _mainHingeJoint.Get()) first.SetConnectedBody(main->AttachedRigidbody());
    // Takes the first segment out of the holder, which is why DestroyBuild also goes through the
    // joints.
    first.GetTransform().SetParent(&GetTransform());
}

void Rope::BuildEdgeCollider(const RopeContainerData& data) {
    engine::Transform* parent = GetTransform().Parent();
    // Created beside the rope, under the same parent, so it does not go when the rope's own holder
    // is destroyed and needs its own reference.
    engine::GameObject& holder = GetGameObject().GetScene()->CreateGameObject("EdgeColliderHolder", parent);
    // The collider's points are world positions.
    holder.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    holder.GetTransform().SetRotation({});
    holder.SetTag(GetGameObject().Tag());
    holder.SetLayer(data.PhysicsLayerSecondary());
    auto& edge = holder.AddComponent<engine::EdgeCollider2D>();
    // Half the segments' radius: 0.2 becomes 0.1.
    edge.SetEdgeRadius(data.EdgeColliderRadius() * 50.0f / 100.0f);
    edge.SetIsTrigger(false);
    _ropePointsEdgeColliderV2 = _ropePointsV2;
    SetEdgePoints(edge);
    _edgeColliderHolder = &holder;
    _ropeEdgeCollider = &edge;
}

void Rope::BuildLine(const RopeContainerData& data) {
    engine::GameObject& holder = *_ropeThingsHolder;
    auto* line = holder.GetComponent<engine::LineRenderer>();
    if (line == nullptr) line = &holder.AddComponent<engine::LineRenderer>();
    line->SetStartWidth(data.Thickness());
    line->SetEndWidth(data.Thickness());
    line->SetStartColor(_ropeColor);
    line->SetEndColor(_ropeColor);
    line->SetSharedMaterial(_ropeMaterial);
    line->SetTextureMode(_lineTextureMode);
    line->SetSortingLayerName(data.VisualSortingLayer());
    line->SetSortingOrder(data.VisualSortingOrder());
    // The points are world positions, so the holder's own transform must not be applied to them.
    line->SetUseWorldSpace(true);
    line->SetPositions(_ropePointsV3);
    _ropeLineRenderer = line;
}

void Rope::Update() {
    if (!_isCreated || _isCutted) return;
    if (_cut) {
        // Cleared first, so that setting the flag once starts one cut and not one in every frame.
        _cut = false;
        Cut(0.0f);
    }
    // The frame that uses up the time does not redraw; the next one does. With 0.025 s and frames
    // of 0.02 s, the remainder goes to 0.005, then to -0.015, and the third frame redraws.
    if (_updateTimeRemain > 0.0f) {
        _updateTimeRemain -= engine::Time::DeltaTime();
        return;
    }
    if (_segmentAmount != static_cast<int>(_ropePointsV2.size())) {
        // Stops Update from starting another construction while this one waits for the end of the
        // frame.
        _isCreated = false;
        _ropeData.SetSegmentAmount(_segmentAmount);
        StartCoroutine(Construction(_ropeData));
        return;
    }
    _updateTimeRemain = _updateTime;
    Redraw();
}

void Rope::Redraw() {
    const size_t count = _ropePointsV2.size();
    // Bounded by both lists, since a rope may have points but no joints. A segment that is gone
    // keeps its last known point.
    for (size_t i = 0; i < count && i < _ropeHingeJoints.size(); ++i) {
        const engine::HingeJoint2D* joint = _ropeHingeJoints[i].Get();
        if (joint == nullptr) continue;
        const engine::Vector2 point = Position2D(joint->GetGameObject());
        _ropePointsV2[i] = point;
        _ropePointsV3[i] = {point.x, point.y, 0.0f};
        _ropePointsEdgeColliderV2[i] = point;
    }
    if (engine::LineRenderer* line = _ropeLineRenderer.Get()) {
        line->SetPositionCount(static_cast<int>(count));
        line->SetPositions(_ropePointsV3);
    }
    if (engine::EdgeCollider2D* edge = _ropeEdgeCollider.Get(); edge != nullptr) SetEdgePoints(*edge);
}

void Rope::SetEdgePoints(engine::EdgeCollider2D& edge) {
    // A slack rope can fold two segments onto one place; the collider skips such a point rather than
    // carry an edge of no length.
    _edgePoints.clear();
    for (const engine::Vector2 point : _ropePointsEdgeColliderV2) {
        // Compares with the last point kept, not the last one seen: of 0, 0.005 and 0.012 along a
        // line, the second is dropped and the third stays.
        if (!_edgePoints.empty() && engine::Vector2::Distance(point, _edgePoints.back()) < MinEdgeLength)
            continue;
        _edgePoints.push_back(point);
    }
    // An edge needs two points; with fewer, the collider keeps the shape it had.
    if (_edgePoints.size() >= 2) edge.SetPoints(_edgePoints);
}

engine::Routine Rope::CutRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Set only after the delay, so the rope goes on following its segments until then.
    _isCutted = true;
    EventsHolderAudio::Rope();
    if (const engine::GameObject* particles = _ropeParticles.Get()) {
        // Has to run before the holder is destroyed, as the bursts take their places from the
        // segments. They are parented to the rope itself and so outlive the holder; OnDisable
        // removes them.
        for (const auto& joint : _ropeHingeJoints) {
            const engine::HingeJoint2D* segment = joint.Get();
            if (segment == nullptr) continue;
            const engine::Vector3 at = segment->GetTransform().Position();
            _particleObjects.emplace_back(&engine::Instantiate(*particles, at, &GetTransform()));
        }
    }
    // The end no longer hangs on the rope.
    if (engine::GameObject* end = _endPoint.Get())
        if (auto* endJoint = end->GetComponent<engine::HingeJoint2D>()) endJoint->SetEnabled(false);
    // The line renderer sits on this holder and goes with it.
    if (engine::GameObject* holder = _ropeThingsHolder.Get()) engine::Destroy(*holder);
    if (engine::GameObject* holder = _edgeColliderHolder.Get()) engine::Destroy(*holder);
    _ropeThingsHolder = nullptr;
    _edgeColliderHolder = nullptr;
    _ropeEdgeCollider = nullptr;
}
