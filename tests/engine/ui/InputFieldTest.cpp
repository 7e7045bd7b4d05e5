#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILabel.h"

using namespace engine;

namespace {

// A number field on the left half of the screen and an empty panel on the right to tap away onto.
class InputFieldTest : public uitest::UIFixture {
protected:
    InputFieldTest() {
        Canvas& canvas = MakeCanvas("Canvas");
        Image& box = MakeImage(canvas, "Field", {10, 10}, {80, 40});
        MakeImage(canvas, "Elsewhere", {110, 10}, {80, 40});
        LabelDef def;
        def.name = "Text";
        text = &UIBuilder::CreateLabel(box.GetTransform(), def);
        def.name = "Placeholder";
        placeholder = &UIBuilder::CreateLabel(box.GetTransform(), def);
        field = &box.GetGameObject().AddComponent<InputField>(text, placeholder);
        field->SetPlaceholder("25");
        field->OnEndEdit().AddListener([this](const std::string& edited) { ended.push_back(edited); });
        Frame();
    }
    void Type(const std::string& typed) {
        input.ScriptText(typed);
        Frame();
    }
    void Press(Key key) {
        input.ScriptKey(key);
        Frame();
    }

    UILabel* text = nullptr;
    UILabel* placeholder = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATappedFieldTakesTypingUntilReturnEndsTheEdit) {
    Type("9");  // not focused yet: nothing
    EXPECT_EQ(field->Text(), "");
    Tap({50, 30});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(placeholder->GetGameObject().ActiveSelf());
    Type("6");
    Type("0");
    EXPECT_EQ(field->Text(), "60");
    EXPECT_EQ(text->Text().rfind("60", 0), 0u);  // with the caret after it while it shows
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"60"});
    EXPECT_EQ(text->Text(), "60");
    Type("1");
    EXPECT_EQ(field->Text(), "60");
}

TEST_F(InputFieldTest, NumbersOnlyBackspaceAndATapElsewhereEndTheEdit) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(3);
    Tap({50, 30});
    Type("-4x2é");  // a minus only in front, no letters
    EXPECT_EQ(field->Text(), "-42");
    Type("7");  // past the limit
    EXPECT_EQ(field->Text(), "-42");
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "-");
    Tap({150, 30});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"-"});

    // Typed text is plain text, and a multi-byte character goes whole on backspace.
    field->SetContentType(InputField::ContentType::Standard);
    field->SetCharacterLimit(0);
    field->SetText("");
    Tap({50, 30});
    Type("<b>é");
    Press(Key::Backspace);
    EXPECT_EQ(field->Text(), "<b>");
    EXPECT_FALSE(text->RichText());
}

}  // namespace
