/*
 * Supplies the number field and caption shared by the tool screens. A number field is a panel with
 * two labels, an InputField component over them and two buttons; a tap on a button goes to Step,
 * which rewrites the text and ends the edit, so the screen's OnEndEdit listener hears taps and
 * typing alike.
 */
#include "content/tools/ToolParts.h"

#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILabel.h"
#include "tools/DecimalText.h"

namespace content::tools {

namespace {

// With an empty text and the placeholder "12", "+" sets the text to "13". There is no range check
// here: "-" at 0 asks for -1, so limits are up to whoever listens.
void Step(engine::InputField& field, int by) {
    const std::string& shown = field.Text().empty() ? field.Placeholder() : field.Text();
    field.SetText(std::to_string(DecimalText::ParseOrZero(shown) + by));
    // Has to follow SetText, so that the listeners get the new number.
    field.EndEdit();
}

}  // namespace

engine::InputField& AddNumberField(engine::Transform& parent, const std::string& name,
                                   const engine::Placement& placement) {
    engine::PanelDef box;
    box.name = name;
    box.placement = placement;
    box.color = {0.86f, 0.9f, 0.95f, 1.0f};  // a well in the window
    engine::Image& image = engine::UIBuilder::CreatePanel(parent, box);
    engine::Transform& field = image.GetTransform();
    engine::LabelDef text;
    text.name = "Text";
    text.color = screens::TextColor;
    text.fontSize = 34.0f;
    engine::UILabel& textLabel = engine::UIBuilder::CreateLabel(field, text);
    // The definition is reused for the second label: the name and colour change, while the font
    // size carries over so that both texts match.
    text.name = "Placeholder";
    text.color = {0.5f, 0.55f, 0.6f, 1.0f};
    engine::UILabel& placeholder = engine::UIBuilder::CreateLabel(field, text);
    auto& input = image.GetGameObject().AddComponent<engine::InputField>(&textLabel, &placeholder);
    input.SetContentType(engine::InputField::ContentType::IntegerNumber);
    input.SetTransition(engine::Selectable::Transition::None);
    const engine::Ref<engine::InputField> ref(&input);
    // The step buttons are squares as tall as the field. At a height of 70 their middles stand 42
    // outside the box, which leaves a gap of 7 beside each; callers must keep that room free.
    const float height = placement.size.y;
    // Captures the locals by reference, which holds because it is called only within this
    // function; the click listener inside outlives it and so copies the Ref and the step.
    const auto side = [&](const char* label, float anchorX, float x, int by) {
        screens::AddButton(field, std::string("Button ") + label, label,
                           engine::Placement::At({x, 0.0f}, {height, height}, {anchorX, 0.5f}))
            .OnClick()
            .AddListener([ref, by] {
                if (engine::InputField* alive = ref.Get()) Step(*alive, by);
            });
    };
    side("-", 0.0f, -height * 0.6f, -1);
    side("+", 1.0f, height * 0.6f, 1);
    return input;
}

void AddCaption(engine::Transform& parent, const std::string& text, const engine::Placement& placement) {
    screens::AddText(parent, "Caption " + text, text, placement, 32.0f);
}

}  // namespace content::tools
