#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/ButtonToggleManagerAbstarct.h"

// The toggle of one booster type in the play and retry pop-ups. With stock it selects the booster for the
// next level (on) or not (off); without stock a press asks to buy a pack and the toggle returns to off. What
// the toggle shows, one at a time: the amount in stock, the selected look, or the buy look. Which of the two
// behaviours a press has is fixed when the toggle is enabled, from the stock at that moment.
class BoosterSelectionManager : public ButtonToggleManagerAbstarct {
public:
    enum class BoostersType { Line = 0, Cross = 1, Mine = 2 };

    BoosterSelectionManager() = default;
    BoosterSelectionManager(BoostersType boosterType, engine::GameObject* stateAmount,
                            engine::GameObject* stateSelected, engine::GameObject* stateBuy,
                            engine::UILabel* textAmount)
        : _boosterType(boosterType),
          _stateAmount(stateAmount),
          _stateSelected(stateSelected),
          _stateBuy(stateBuy),
          _textAmount(textAmount) {}

    // DeactivateAllStates, DefineInitialState, DefineBoosterAmount.
    void Initialize() override;
    // With stock when enabled: shows the selected or the amount look and raises the type's selection event.
    // Without: raises the type's buy request, and a toggle pressed on is sent back to off.
    void UpdateState(bool includedState) override;
    // Forgets the initial and the active look.
    void OnDisable() override;

    void DeactivateAllStates();
    void DefineInitialState();
    void DefineBoosterAmount();
    void EnableState(engine::GameObject* state);
    void DisableState(engine::GameObject* state);

    // The stock and the selection flag of the type; 0 and false for a type outside the three.
    int GetAmountBoosters() const;
    bool CheckIfBoosterSelected() const;

    BoostersType GetBoosterType() const { return _boosterType; }
    engine::GameObject* ActiveState() const { return _activeState.Get(); }

private:
    void RaiseSelection(bool state) const;
    void RaiseBuyRequest() const;

    BoostersType _boosterType = BoostersType::Line;
    engine::Ref<engine::GameObject> _stateAmount;
    engine::Ref<engine::GameObject> _stateSelected;
    engine::Ref<engine::GameObject> _stateBuy;
    engine::Ref<engine::UILabel> _textAmount;
    engine::Ref<engine::GameObject> _initialState;
    engine::Ref<engine::GameObject> _activeState;
};
