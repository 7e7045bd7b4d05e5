#pragma once

#include "field/obstacles/LayeredObstacleAbstract.h"

// A sea urchin, broken layer by layer; a break may leave several urchins of the next state, which the
// physics pushes apart. It does not feel its neighbours.
class TigressObject final : public LayeredObstacleAbstract {
public:
    TigressObject()
        : LayeredObstacleAbstract({PrefabName::Tigress, PrefabName::Tigress2, PrefabName::Tigress3}) {}
    TigressObject(const TigressObject&) = default;

    // Sounds on every break, then as the other layered obstacles with _amountNextStates copies.
    void Substitute(float delay) override;
    void PlaySoundOfDestruction() override;

    // Editor-set.
    PrefabName _tigressNextState = PrefabName::Non;
    int _amountNextStates = 1;

protected:
    void CopyNextState() override { _nextState = _tigressNextState; }
};
