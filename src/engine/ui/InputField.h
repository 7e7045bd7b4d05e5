#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UILabel;

// A one-line text field. A tap focuses it (it becomes the event system's selected object) and typing then
// edits its text: typed characters are appended, Backspace removes the last one, Return or a tap anywhere
// else ends the edit. A caret blinks after the text while it is focused; the placeholder shows while the
// text is empty and the field is not focused. Setting the text from code raises nothing.
class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    InputField() = default;
    InputField(UILabel* textComponent, UILabel* placeholder);
    InputField(const InputField& other);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // At most this many characters (0: no limit).
    std::size_t CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(std::size_t limit) { _characterLimit = limit; }

    // The labels that show the text and the placeholder (null when none).
    UILabel* TextComponent() const;
    UILabel* PlaceholderComponent() const;

    bool IsFocused() const { return _focused; }
    void ActivateInputField() { Select(); }
    // Ends the edit of a focused field (as a tap elsewhere would).
    void DeactivateInputField();

    // After every typed change, with the new text.
    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    // When an edit ends (focus lost or Return), with the text.
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }
    // Raises the end of an edit with the current text, as the field itself does when focus leaves it.
    void EndEdit();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;
    // Takes the frame's typing while focused, and blinks the caret.
    void Update() override;

protected:
    // Called at every end of an edit, before the OnEndEdit listeners.
    virtual void EditEnded(const std::string& /*text*/) {}

private:
    bool Accepts(const std::string& character) const;
    void Type(const std::string& utf8);
    void RemoveLast();
    void Show();

    std::string _text;
    std::string _placeholder;
    Ref<UILabel> _textComponent;
    Ref<UILabel> _placeholderComponent;
    ContentType _contentType = ContentType::Standard;
    std::size_t _characterLimit = 0;
    bool _focused = false;
    bool _caretShown = false;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};

}  // namespace engine
