#pragma once

#include <string>
#include <vector>

#include "field/obstacles/ObstacleAbstract.h"

// A flower of three states: it loses a layer to every hit and to every coloured ball that leaves the field
// next to it, and its last layer gives a coloured ball drawn by the level's flower weights. Each state
// leaves as a collected goal.
class Flower final : public ObstacleAbstract {
public:
    Flower() = default;
    Flower(const Flower&) = default;

    void Substitute(float delay) override;
    // The goal ball among the candidates (none: not a goal, nothing needed); the family counted with
    // relatives once it, so counted, numbers the amount still needed; the summed limit of the family.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;

    // Editor-set.
    std::vector<PrefabName> _allStatesPrefabs{PrefabName::Flower, PrefabName::Flower2, PrefabName::Flower3};
    PrefabName _flowerNextState = PrefabName::Non;
    std::vector<PrefabName> _ballsIdEnum{PrefabName::BallBlue, PrefabName::BallGreen, PrefabName::BallOrange,
                                         PrefabName::BallPurple, PrefabName::BallRed};
    // The candidates' names, filled when the last layer gives its ball.
    std::vector<std::string> objectId = std::vector<std::string>(5);
    // Weights of the candidates by position; the level's flower weights replace them.
    std::vector<int> _ballChances;
    // The goal ball kind the permission found; Non when none.
    PrefabName _targetObject = PrefabName::Non;

protected:
    void CopyNextState() override { _nextState = _flowerNextState; }
    bool HearsNeighbours() const override { return true; }

private:
    // A candidate drawn by the weights, within the candidates; Non when no weight is above 0.
    PrefabName GetRandomBallPrefabId() const;
    void FindTargetObject();
};
