#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// One text shown by several labels.
class TextManager : public engine::Component {
public:
    void SetText(std::string text);
    // Writes the text into every label, in list order.
    void UpdateText();

    const std::string& GetText() const { return _text; }
    void SetTextFields(std::vector<engine::Ref<engine::UILabel>> fields) { _textFields = std::move(fields); }

private:
    std::string _text;
    std::vector<engine::Ref<engine::UILabel>> _textFields;
};
