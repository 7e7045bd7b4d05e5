#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include "ui/hud/PanelGameplayMovesState.h"

// Chooses the moves counter's look by the shown moves: red below RedBelow, green from it on.
class PanelGameplayMovesManager : public engine::Component {
public:
    static constexpr int RedBelow = 6;

    PanelGameplayMovesManager() = default;
    PanelGameplayMovesManager(PanelGameplayMovesState* stateGreen, PanelGameplayMovesState* stateRed)
        : _stateGreen(stateGreen), _stateRed(stateRed) {}

    // CheckState, then hears the buffer's update (once).
    void OnEnable() override;
    void OnDisable() override;

    void CheckState();
    // Each does nothing while its look is already shown.
    void SetStateRed();
    void SetStateGreen();

private:
    PanelGameplayMovesState& Require(const engine::Ref<PanelGameplayMovesState>& state) const;

    engine::Ref<PanelGameplayMovesState> _stateGreen;
    engine::Ref<PanelGameplayMovesState> _stateRed;
};
