/*
 * Parses a row's text, keeps the number and updates the mark through Take, which both entry points
 * share. Edit then passes the value to the editor, while Show only rewrites the input field.
 */
#include "tools/SettingsRowAbstract.h"

#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tools/DecimalText.h"
#include "tools/SettingsEditor.h"

void SettingsRowAbstract::Awake() {
    // An editor that is already assigned is kept; the search only fills a gap.
    if (!settingsEditor) settingsEditor = engine::FindObjectOfType<SettingsEditor>(true);
}

bool SettingsRowAbstract::Take(std::string_view text) {
    const auto value = DecimalText::Parse(text);
    if (!value) {
        engine::Debug::LogError("The " + _id + " row takes whole numbers, not \"" + std::string(text) + "\"");
        return false;
    }
    _value = *value;
    if (engine::Image* image = mark.Get()) {
        // The same limit as in the editor's lists, where 0 or less removes the entry: 1 gives the
        // check, 0 the cross.
        image->SetSprite(_value > 0 ? checkMark : crosMark);
        if (ResizesMark()) image->SetNativeSize();
    }
    return true;
}

bool SettingsRowAbstract::Edit(std::string_view text) {
    if (text.empty() || !Take(text)) return false;
    SettingsEditor* editor = settingsEditor.Get();
    if (editor == nullptr) {
        engine::Debug::LogError("The " + _id + " row has no level settings editor");
        return false;
    }
    Apply(*editor);
    return true;
}

bool SettingsRowAbstract::Show(std::string_view text) {
    if (!Take(text)) return false;
    if (engine::InputField* field = inputField.Get()) {
        // What was typed for the level shown before does not belong to this one.
        field->SetText("");
        // A loaded 25 reads "25 %" in a ball row and "25" in rows without a suffix.
        field->SetPlaceholder(std::to_string(_value) + PlaceholderSuffix());
    }
    return true;
}
