#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/IBtn.h"

// A button with named looks, each a released and a pressed object; a press shrinks the button a little and
// the release gives its size back.
class BtnNState : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    static constexpr float PressedScale = 0.85f;

    class ButtonState {
    public:
        ButtonState() = default;
        ButtonState(engine::GameObject* released, engine::GameObject* pressed, std::string stateName)
            : _released(released), _pressed(pressed), _stateName(std::move(stateName)) {}

        engine::GameObject* Released() const { return _released.Get(); }
        engine::GameObject* Pressed() const { return _pressed.Get(); }
        const std::string& StateName() const { return _stateName; }
        bool Active() const { return _active; }
        void SetActive(bool active) { _active = active; }

    private:
        engine::Ref<engine::GameObject> _released;
        engine::Ref<engine::GameObject> _pressed;
        std::string _stateName;
        bool _active = false;
    };

    BtnNState() = default;
    // A copy takes the editor-set states; the look-up table is built when it is enabled.
    BtnNState(const BtnNState& other)
        : Component(other), _states(other._states), _activeStateId(other._activeStateId) {}

    // Finds the press receiver, indexes the states by name (marking the one at the active index) and
    // remembers the scale to give back. Throws for two states of one name.
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Turns every state off, then turns on the named one (the given one when the name is empty) with its
    // pressed or released object showing. Throws for a name no state has.
    void TurnOnCertainBtnState(const std::string& stateName, ButtonState* state, bool pressedState);
    // Every active state: unmarked, both objects hidden.
    void TurnOffAllBtnStates();

    std::vector<ButtonState>& GetStates() { return _states; }
    // State names to their index in GetStates().
    const std::unordered_map<std::string, std::size_t>& BtnDictionary() const { return _btnDictionary; }
    IBtn* GetIBtn() const;

    void SetStates(std::vector<ButtonState> states, int activeStateId) {
        _states = std::move(states);
        _activeStateId = activeStateId;
        _btnDictionary.clear();
    }

private:
    std::vector<ButtonState> _states;
    int _activeStateId = 0;
    std::unordered_map<std::string, std::size_t> _btnDictionary;
    engine::Vector3 initLocalScale = engine::Vector3::One();
    engine::Ref<engine::Component> _iBtn;
};
