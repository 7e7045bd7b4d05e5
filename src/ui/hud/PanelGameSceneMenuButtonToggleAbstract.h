#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/elements/CanvasElementAbstract.h"
#include "ui/widgets/StatesToggleManager.h"

// A switch of the in-game menu: each change of its toggle shows the on or off look, saves the value and plays
// the button sound.
class PanelGameSceneMenuButtonToggleAbstract : public CanvasElementAbstract {
public:
    // The base handler, then hears the toggle and shows its value.
    void OnEnable() override;
    // The base handler, then stops hearing the toggle.
    void OnDisable() override;

    virtual void UpdateState(bool value);
    virtual void SaveData() {}
    // Sets the toggle only when the value differs (so no change is heard for nothing).
    void SetStateForToggle(bool value);

    void SetToggle(engine::Toggle* toggle) { _toggle = toggle; }
    void SetStatesToggleManager(StatesToggleManager* manager) { _statesToggleManager = manager; }

protected:
    PanelGameSceneMenuButtonToggleAbstract() = default;
    // A copy takes the editor-set fields; it hears its own toggle once enabled.
    PanelGameSceneMenuButtonToggleAbstract(const PanelGameSceneMenuButtonToggleAbstract& other)
        : CanvasElementAbstract(other),
          _toggle(other._toggle),
          _statesToggleManager(other._statesToggleManager) {}

    engine::Toggle& RequireToggle() const;

    engine::Ref<engine::Toggle> _toggle;

private:
    void ValueChanged(bool value);

    engine::Ref<StatesToggleManager> _statesToggleManager;
    int _actionListener = 0;
    bool _listening = false;
};
