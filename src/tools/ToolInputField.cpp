/*
 * Stores text and placeholder and redraws both labels after each change, so the placeholder's
 * visibility follows the text.
 */
#include "tools/ToolInputField.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

void ToolInputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void ToolInputField::SetPlaceholder(std::string text) {
    _placeholder = std::move(text);
    Show();
}

void ToolInputField::EndEdit() {
    // Handlers receive a reference; the copy keeps it unchanged if one of them calls SetText on
    // this field.
    const std::string text = _text;
    OnEndEdit.Raise(text);
}

void ToolInputField::Show() {
    if (engine::UILabel* label = _textLabel.Get()) label->SetText(_text);
    if (engine::UILabel* label = _placeholderLabel.Get()) {
        label->SetText(_placeholder);
        label->GetGameObject().SetActive(_text.empty());
    }
}
