#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it and its value-changed listeners hear the new value. Its graphic (a
// check mark) shows while it is on. In a group, turning one on turns the others off, and a group that does
// not allow switching off keeps its last toggle on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool IsOn() const { return _isOn; }
    // Changes the value and tells the listeners (and the group).
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the value without telling the listeners.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool _isOn = false;
    UIEvent<bool> _onValueChanged;
    Ref<Graphic> _graphic;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
