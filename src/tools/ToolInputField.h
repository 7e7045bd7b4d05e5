#pragma once

#include <string>

#include "core/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// A one-line text field of the developer tools: its text, a placeholder shown while the text is empty, and
// the end-of-edit event its owner binds. The text is set by the field's controls (or a test); EndEdit reports
// it as typing would when the field loses focus.
class ToolInputField : public engine::Component {
public:
    ToolInputField() = default;
    ToolInputField(engine::UILabel* textLabel, engine::UILabel* placeholderLabel)
        : _textLabel(textLabel), _placeholderLabel(placeholderLabel) {}
    ToolInputField(const ToolInputField& other)
        : engine::Component(other), _text(other._text), _placeholder(other._placeholder),
          _textLabel(other._textLabel), _placeholderLabel(other._placeholderLabel) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string text);
    // Raises OnEndEdit with the current text.
    void EndEdit();

    Event<const std::string&> OnEndEdit;

private:
    void Show();

    std::string _text;
    std::string _placeholder;
    engine::Ref<engine::UILabel> _textLabel;
    engine::Ref<engine::UILabel> _placeholderLabel;
};
