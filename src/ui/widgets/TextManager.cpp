/*
 * Keeps one string and writes it to the labels each time it is set.
 */
#include "ui/widgets/TextManager.h"

void TextManager::SetText(std::string text) {
    _text = std::move(text);
    UpdateText();
}

void TextManager::UpdateText() {
    for (const auto& field : _textFields)
        if (engine::UILabel* label = field.Get()) label->SetText(_text);
}
