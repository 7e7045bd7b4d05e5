/*
 * Keeps flags for pointer inside, button down and selected, and turns them into one visual state.
 * The event handlers change their flag and call RefreshState, which computes the state with
 * CurrentSelectionState and passes it to DoStateTransition if it differs from the one shown.
 * Update repeats this check every frame, because interactability also depends on objects that do
 * not report their changes here. RefreshState shows nothing while the control is inactive.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // A control switched off mid-press is no longer pressed.
    if (!interactable) _isPointerDown = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    // Asking for an instant change also gets past the unchanged-state check, so the new setting
    // shows even though the state is the same.
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshState(true);
}

void Selectable::SetSprites(SpriteState sprites) {
    _spriteState = std::move(sprites);
    RefreshState(true);
}

Graphic* Selectable::TargetGraphic() const {
    return _targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    RefreshState(true);
}

Image* Selectable::GetImage() const {
    // Null both without a target and when the target is another kind of graphic.
    return dynamic_cast<Image*>(_targetGraphic.Get());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order is the priority: a held press stays Pressed when the pointer leaves, and a
    // selected control does not show Highlighted under the pointer.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_isPointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::Current().SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left || !IsInteractable()) return;
    Select();
    _isPointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left) return;
    // Done without asking IsInteractable, so a control disabled by a canvas group during the press
    // does not stay pressed afterwards.
    _isPointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    RefreshState();
}

void Selectable::Awake() {
    // A target assigned earlier is kept; the object's own graphic is only the fallback.
    if (!_targetGraphic.WasAssigned()) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    _isPointerInside = false;
    _isPointerDown = false;
    _hasSelection = false;
    // Clearing this makes the next refresh show whatever state it finds. The transition below is
    // called directly because RefreshState returns early on an inactive control.
    _stateShown = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    RefreshState();
}

void Selectable::RefreshState(bool instant) {
    if (!IsActiveAndEnabled()) return;
    SelectionState state = CurrentSelectionState();
    if (_stateShown && state == _shownState && !instant) return;
    _stateShown = true;
    _shownState = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = _targetGraphic.Get();
    if (graphic == nullptr) return;
    if (_transition == Transition::ColorTint) {
        Color color = _colors.normalColor;
        switch (state) {
            case SelectionState::Normal:
                color = _colors.normalColor;
                break;
            case SelectionState::Highlighted:
                color = _colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                color = _colors.pressedColor;
                break;
            case SelectionState::Selected:
                color = _colors.selectedColor;
                break;
            case SelectionState::Disabled:
                color = _colors.disabledColor;
                break;
        }
        // An instant change is a fade of zero seconds.
        graphic->CrossFadeColor(color * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true,
                                true);
    } else if (_transition == Transition::SpriteSwap) {
        if (Image* image = GetImage()) {
            // Stays null for Normal and for a state without a sprite, which removes an override
            // left by the previous state.
            std::shared_ptr<const Sprite> sprite;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    sprite = _spriteState.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = _spriteState.pressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = _spriteState.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = _spriteState.disabledSprite;
                    break;
            }
            image->SetOverrideSprite(std::move(sprite));
        }
    }
}

}  // namespace engine
