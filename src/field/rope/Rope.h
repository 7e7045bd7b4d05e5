#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/rope/IRope.h"
#include "field/rope/RopeContainerData.h"

namespace engine {
class Material;
}  // namespace engine

// A rope of small round bodies joined by hinges, hanging from the start joint on its carrier and holding
// its end object, drawn as one line through the bodies and optionally wrapped in an edge collider. Not a
// field object: it lives and is pooled with its carrier; what it makes (holders, segments, bursts) is made
// and destroyed directly.
class Rope final : public engine::Component, public IRope {
public:
    Rope() = default;
    Rope(const Rope&) = default;

    engine::LineRenderer* LineRenderer() const override { return _ropeLineRenderer.Get(); }
    void Cut(float delay) override;
    // Activates the rope's object and builds at the end of this frame; a later construction replaces an
    // earlier one.
    void Construct(const IRopeData& ropeData) override;

    void OnEnable() override;
    // Destroys the bursts of the last cut.
    void OnDisable() override;
    // Redraws the line (and the collider) from the segments at the set rate, until the rope is cut.
    void Update() override;

    bool IsCreated() const { return _isCreated; }
    bool IsCutted() const { return _isCutted; }
    const RopeContainerData& RopeData() const { return _ropeData; }
    int SegmentAmount() const { return _segmentAmount; }
    // Changing it from outside rebuilds the rope at the next redraw with that many segments.
    void SetSegmentAmount(int amount) { _segmentAmount = amount; }
    engine::GameObject* RopeThingsHolder() const { return _ropeThingsHolder.Get(); }
    std::vector<engine::HingeJoint2D*> RopeHingeJoint() const;
    engine::EdgeCollider2D* EdgeCollider() const { return _ropeEdgeCollider.Get(); }
    // The bursts of the last cut, one per segment.
    std::vector<engine::GameObject*> ParticleObjects() const;

    // Editor-set.
    engine::Ref<engine::GameObject> _endPoint;
    engine::Ref<engine::HingeJoint2D> _mainHingeJoint;
    std::shared_ptr<engine::Material> _ropeMaterial;
    engine::LineTextureMode _lineTextureMode = engine::LineTextureMode::Tile;
    engine::Ref<engine::GameObject> _ropeParticles;  // a template: one copy per segment at a cut
    engine::Color _ropeColor = engine::Color::White();
    // While set, the rope cuts itself.
    bool _cut = false;

private:
    engine::Routine Construction(RopeContainerData data);
    engine::Routine CutRoutine(float delay);
    // The points of a straight rope from the rope to its end, the end itself left out; false (logged) when
    // there is no end or no distance.
    bool StraightRope(const RopeContainerData& data);
    void BuildSegments(const RopeContainerData& data, engine::GameObject* endPoint);
    void BuildEdgeCollider(const RopeContainerData& data);
    void BuildLine(const RopeContainerData& data);
    void DestroyBuild();
    void Redraw();
    void SetEdgePoints(engine::EdgeCollider2D& edge);

    int _segmentAmount = 0;
    bool _isCreated = false;
    bool _isCutted = false;
    RopeContainerData _ropeData;
    std::vector<engine::Ref<engine::HingeJoint2D>> _ropeHingeJoints;
    engine::Ref<engine::LineRenderer> _ropeLineRenderer;
    engine::Ref<engine::EdgeCollider2D> _ropeEdgeCollider;
    engine::Ref<engine::GameObject> _ropeThingsHolder;
    engine::Ref<engine::GameObject> _edgeColliderHolder;
    std::vector<engine::Vector2> _ropePointsV2;
    std::vector<engine::Vector3> _ropePointsV3;
    std::vector<engine::Vector2> _ropePointsEdgeColliderV2;
    std::vector<engine::Vector2> _edgePoints;  // the collider's points, folds left out
    std::vector<engine::Ref<engine::GameObject>> _particleObjects;
    float _updateTime = 0.025f;
    float _updateTimeRemain = 0.0f;
};
