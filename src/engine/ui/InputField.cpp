/*
 * Keeps the typed text apart from the labels that display it, and edits it from keyboard events
 * while focused. Selection drives the focus: OnSelect starts an edit and OnDeselect ends it, each
 * also switching the input system's text input. Update feeds the frame's events through Type and
 * RemoveLast, then Show rebuilds both labels. A change to the text, the focus or the caret reaches
 * the screen through Show.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UILabel.h"

namespace engine {

namespace {

constexpr float CaretBlinkSeconds = 0.53f;

// UTF-8 bytes after the lead byte have the form 10xxxxxx.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Counts code points, not bytes: C3 A9 is one character, while a combining mark counts separately.
std::size_t CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (char c : utf8) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

}  // namespace

InputField::InputField(UILabel* textComponent, UILabel* placeholder)
    : _textComponent(textComponent), _placeholderComponent(placeholder) {
    // Typed text is shown as typed: no markup.
    if (textComponent != nullptr) textComponent->SetRichText(false);
    Show();
}

// A copy (a cloned field) starts unfocused; the listeners follow UIEvent's copy rules.
InputField::InputField(const InputField& other)
    : Selectable(other),
      _text(other._text),
      _placeholder(other._placeholder),
      _textComponent(other._textComponent),
      _placeholderComponent(other._placeholderComponent),
      _contentType(other._contentType),
      _characterLimit(other._characterLimit),
      _onValueChanged(other._onValueChanged),
      _onEndEdit(other._onEndEdit) {}

UILabel* InputField::TextComponent() const {
    return _textComponent.Get();
}

UILabel* InputField::PlaceholderComponent() const {
    return _placeholderComponent.Get();
}

// The content type and the character limit are applied to typing, not here.
void InputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void InputField::SetPlaceholder(std::string text) {
    _placeholder = std::move(text);
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    if (EventSystem::Current().CurrentSelectedGameObject() == &GetGameObject()) {
        EventSystem::Current().SetSelectedGameObject(nullptr);  // deselecting ends the edit
    } else {
        // The field is not the selected object here, so the steps of OnDeselect are done directly.
        // Focus is cleared before EndEdit, so a listener that calls DeactivateInputField again
        // returns at once.
        _focused = false;
        InputSystem::Require().SetTextInputWanted(false);
        Show();
        EndEdit();
    }
}

void InputField::EndEdit() {
    // The copy gives EditEnded and the listeners the same text, even if one of them calls SetText
    // meanwhile.
    const std::string text = _text;
    EditEnded(text);
    _onEndEdit.Invoke(text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // A field that is not interactable can be selected without being focused; its OnDeselect then
    // ends no edit.
    if (!IsInteractable()) return;
    _focused = true;
    InputSystem::Require().SetTextInputWanted(true);
    Show();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    if (!_focused) return;
    _focused = false;
    InputSystem::Require().SetTextInputWanted(false);
    Show();
    EndEdit();
}

void InputField::OnDisable() {
    if (_focused) {
        // Disabling drops the focus without calling EndEdit, and a later deselect finds nothing to
        // end.
        _focused = false;
        InputSystem::Require().SetTextInputWanted(false);
    }
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    bool changed = false;
    bool ended = false;
    for (const KeyboardEvent& event : InputSystem::Require().Keyboard().Events()) {
        if (ended) break;
        // Comparing with the text before the event keeps refused characters, or Backspace on an
        // empty field, from raising a change.
        const std::string before = _text;
        if (!event.text.empty()) Type(event.text);
        if (event.key == Key::Backspace) RemoveLast();
        // Return only marks the end, so the edit closes after the loop with the text typed before
        // it; later events of the frame are not applied.
        if (event.key == Key::Return) ended = true;
        changed = changed || _text != before;
        if (_text != before) _onValueChanged.Invoke(_text);
    }
    // The caret is lit for the first half of each 1.06 second period: at 10.0 seconds the
    // remainder is 0.46, so it shows; at 10.2 it is 0.66, so it does not.
    const bool caret = std::fmod(Time::RealtimeSinceStartup(), 2.0f * CaretBlinkSeconds) < CaretBlinkSeconds;
    if (changed || caret != _caretShown) {
        _caretShown = caret;
        Show();
    }
    if (ended) DeactivateInputField();
}

bool InputField::Accepts(const std::string& character) const {
    // The argument must hold one whole character and not be empty, as Type guarantees.
    if (character.size() > 1) return _contentType == ContentType::Standard;  // beyond ASCII: letters
    const char c = character.front();
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    // Typing appends, so an empty text means the minus would come first: "-5" is accepted, the
    // minus in "5-" is not.
    if (_contentType == ContentType::IntegerNumber)
        return (c >= '0' && c <= '9') || (c == '-' && _text.empty());
    return true;
}

void InputField::Type(const std::string& utf8) {
    // Character by character: a lead byte and the continuation bytes after it.
    for (std::size_t start = 0; start < utf8.size();) {
        // Taking at least one byte keeps the loop advancing even on a stray continuation byte.
        std::size_t end = start + 1;
        while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
        const std::string character = utf8.substr(start, end - start);
        start = end;
        if (!Accepts(character)) continue;
        if (_characterLimit != 0 && CharacterCount(_text) >= _characterLimit) return;
        _text += character;
    }
}

void InputField::RemoveLast() {
    while (!_text.empty() && IsContinuationByte(_text.back())) _text.pop_back();
    // The lead byte goes last, so a multi-byte character disappears whole: 61 C3 A9 becomes 61.
    if (!_text.empty()) _text.pop_back();
}

void InputField::Show() {
    // The caret exists in the label's string alone; _text never receives it.
    if (UILabel* label = _textComponent.Get()) label->SetText(_focused && _caretShown ? _text + "|" : _text);
    if (UILabel* label = _placeholderComponent.Get()) {
        label->SetText(_placeholder);
        label->GetGameObject().SetActive(_text.empty() && !_focused);
    }
}

}  // namespace engine
