/*
 * Stores a rope's settings by value behind the IRopeData interface, so that a rope can keep them
 * beyond the life of their source. Rope::Construct makes such a copy from whatever implementation
 * it is given, and the rope uses it again when a changed segment amount calls for a rebuild.
 * Setters store their argument unchecked; values that cannot make a rope are refused only during
 * construction.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/rope/IRopeData.h"

// The plain record of a rope's data; everything starts zero, false or empty.
class RopeContainerData final : public IRopeData {
public:
    RopeContainerData() = default;
    // Reads each value once through the interface, so later changes to the source do not show
    // here. The points are copied, while the end object is only referred to. The triggered flag is
    // not part of the interface and stays false; copying from another RopeContainerData uses the
    // implicit copy constructor, which does carry it over.
    explicit RopeContainerData(const IRopeData& other)
        : _endPoint(other.EndPoint()),
          _thickness(other.Thickness()),
          _segmentLength(other.SegmentLength()),
          _edgeColliderRadius(other.EdgeColliderRadius()),
          _ropePoints(other.RopePoints()),
          _startPointIsKinematc(other.StartPointIsKinematc()),
          _useHingeJointLayerMask(other.UseHingeJointLayerMask()),
          _useEdgeColliderLayerMask(other.UseEdgeColliderLayerMask()),
          _physicsLayerMain(other.PhysicsLayerMain()),
          _physicsLayerSecondary(other.PhysicsLayerSecondary()),
          _visualSortingLayer(other.VisualSortingLayer()),
          _visualSortingOrder(other.VisualSortingOrder()),
          _segmentAmount(other.SegmentAmount()),
          _linearDrag(other.LinearDrag()) {}

    engine::GameObject* EndPoint() const override { return _endPoint.Get(); }
    void SetEndPoint(engine::GameObject* endPoint) { _endPoint = endPoint; }
    float Thickness() const override { return _thickness; }
    void SetThickness(float thickness) { _thickness = thickness; }
    float SegmentLength() const override { return _segmentLength; }
    void SetSegmentLength(float length) { _segmentLength = length; }
    float EdgeColliderRadius() const override { return _edgeColliderRadius; }
    void SetEdgeColliderRadius(float radius) { _edgeColliderRadius = radius; }
    // Returns a reference into this record, so it must not be kept past the record's life or a
    // call to SetRopePoints.
    const std::optional<std::vector<engine::Vector2>>& RopePoints() const override { return _ropePoints; }
    // Taken by value and moved in, so a caller that passes a temporary pays for no copy of the
    // list.
    void SetRopePoints(std::optional<std::vector<engine::Vector2>> points) {
        _ropePoints = std::move(points);
    }
    bool StartPointIsKinematc() const override { return _startPointIsKinematc; }
    void SetStartPointIsKinematc(bool kinematic) { _startPointIsKinematc = kinematic; }
    bool UseHingeJointLayerMask() const override { return _useHingeJointLayerMask; }
    void SetUseHingeJointLayerMask(bool use) { _useHingeJointLayerMask = use; }
    bool UseEdgeColliderLayerMask() const override { return _useEdgeColliderLayerMask; }
    void SetUseEdgeColliderLayerMask(bool use) { _useEdgeColliderLayerMask = use; }
    // Layer of the segments; the edge collider's holder gets the secondary one.
    int PhysicsLayerMain() const override { return _physicsLayerMain; }
    void SetPhysicsLayerMain(int layer) { _physicsLayerMain = layer; }
    int PhysicsLayerSecondary() const override { return _physicsLayerSecondary; }
    void SetPhysicsLayerSecondary(int layer) { _physicsLayerSecondary = layer; }
    const std::string& VisualSortingLayer() const override { return _visualSortingLayer; }
    void SetVisualSortingLayer(std::string layer) { _visualSortingLayer = std::move(layer); }
    int VisualSortingOrder() const override { return _visualSortingOrder; }
    void SetVisualSortingOrder(int order) { _visualSortingOrder = order; }
    int SegmentAmount() const override { return _segmentAmount; }
    // A rope calls this on its own copy before it rebuilds with a new count.
    void SetSegmentAmount(int amount) { _segmentAmount = amount; }
    // Applies to the segments; the end object's body gets a fixed drag from the rope instead.
    float LinearDrag() const override { return _linearDrag; }
    void SetLinearDrag(float drag) { _linearDrag = drag; }
    // Carried with the record; the rope does not read it.
    bool EdgeColliderTriggered() const { return _edgeColliderTriggered; }
    void SetEdgeColliderTriggered(bool triggered) { _edgeColliderTriggered = triggered; }

private:
    engine::Ref<engine::GameObject> _endPoint;
    float _thickness = 0.0f;
    float _segmentLength = 0.0f;
    float _edgeColliderRadius = 0.0f;
    std::optional<std::vector<engine::Vector2>> _ropePoints;
    bool _startPointIsKinematc = false;
    // With this and the next flag left false, a construction makes only the drawn line, with no
    // segments and no collider.
    bool _useHingeJointLayerMask = false;
    bool _useEdgeColliderLayerMask = false;
    int _physicsLayerMain = 0;
    int _physicsLayerSecondary = 0;
    std::string _visualSortingLayer;
    int _visualSortingOrder = 0;
    // Left at 0 together with a zero segment length, a straight rope has nothing to count by and
    // is not built.
    int _segmentAmount = 0;
    float _linearDrag = 0.0f;
    bool _edgeColliderTriggered = false;
};
