/*
 * Keeps one anchor's parameters in memory behind the IAnchorParameters interface. Setters store
 * what they are given without checking it, and getters return the last value stored.
 */
#pragma once

#include <vector>

#include "level/IAnchorParameters.h"

// A plain record of one anchor's parameters.
class AnchorParametersContainer : public IAnchorParameters {
public:
    PrefabName TargetObjectId() const override { return _targetObjectId; }
    void SetTargetObjectId(PrefabName value) override { _targetObjectId = value; }
    int TargetObjectAmount() const override { return _targetObjectAmount; }
    void SetTargetObjectAmount(int value) override { _targetObjectAmount = value; }
    engine::Vector2 AnchorPosition() const override { return _anchorPosition; }
    void SetAnchorPosition(engine::Vector2 value) override { _anchorPosition = value; }
    float AnchorRotation() const override { return _anchorRotation; }
    void SetAnchorRotation(float value) override { _anchorRotation = value; }
    engine::Vector2 WheelPosition() const override { return _wheelPosition; }
    void SetWheelPosition(engine::Vector2 value) override { _wheelPosition = value; }
    // The reference stays tied to this record: SetRopePoints changes what it shows, so copy the
    // points to keep them.
    const std::vector<engine::Vector3>& RopePoints() const override { return _ropePoints; }
    // Taken by value and moved in, so a caller that passes a temporary pays for no copy of the
    // points.
    void SetRopePoints(std::vector<engine::Vector3> value) override { _ropePoints = std::move(value); }

private:
    // Non until a kind is set.
    PrefabName _targetObjectId = PrefabName::Non;
    int _targetObjectAmount = 0;
    engine::Vector2 _anchorPosition;
    float _anchorRotation = 0.0f;
    engine::Vector2 _wheelPosition;
    std::vector<engine::Vector3> _ropePoints;
};
