#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;

// Base of the controls: it follows the pointer into one of five states and shows each on its target graphic,
// by tinting it (fading over ColorBlock::fadeDuration seconds of real time) or by swapping its sprite.
// A control is interactable when its own switch is on and the canvas groups above it allow interaction;
// otherwise it shows the disabled state and ignores presses. Pressing a control selects it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    // The sprites shown in each state by a sprite swap; the normal state shows the image's own sprite.
    struct SpriteState {
        std::shared_ptr<const Sprite> highlightedSprite;
        std::shared_ptr<const Sprite> pressedSprite;
        std::shared_ptr<const Sprite> selectedSprite;
        std::shared_ptr<const Sprite> disabledSprite;
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own switch, groups, and enabled on an active object.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return _spriteState; }
    void SetSprites(SpriteState sprites);
    // The graphic that shows the states (the object's own graphic unless set).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return IsActiveAndEnabled() && _isPointerDown; }
    bool IsHighlighted() const { return IsActiveAndEnabled() && _isPointerInside; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Picks up changes of the canvas groups above.
    void Update() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

    // Shows a state on the target graphic; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Shows the current state if it changed.
    void RefreshState(bool instant = false);

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    Ref<Graphic> _targetGraphic;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
    bool _stateShown = false;
    SelectionState _shownState = SelectionState::Normal;
};

}  // namespace engine
