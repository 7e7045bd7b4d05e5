#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace engine;

namespace {
const Color Base = Color::White();
const Color Red = Color::FromBytes(255, 0, 0);
}  // namespace

TEST(RichTextParse, ColourTagsSplitTheTextIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", Base}}},
        {"a<color=red>b</color>c", {{"a", Base}, {"b", Red}, {"c", Base}}},
        {"<color=#00B6FF>[Analytics Module] </color>msg",
         {{"[Analytics Module] ", Color::FromBytes(0x00, 0xB6, 0xFF)}, {"msg", Base}}},
        {"<COLOR=\"Red\">x</Color>", {{"x", Red}}},
        {"<color=#f00>x</color>", {{"x", Red}}},
        {"<color=#FF000080>x</color>", {{"x", Color::FromBytes(255, 0, 0, 0x80)}}},
        // Nesting returns to the outer colour.
        {"<color=red>a<color=#0000FF>b</color>c</color>",
         {{"a", Red}, {"b", Color::FromBytes(0, 0, 255)}, {"c", Red}}},
        // A tag left open colours the rest.
        {"a<color=red>b", {{"a", Base}, {"b", Red}}},
        // Same colour either side of a tag pair makes one run.
        {"a<color=white>b</color>", {{"ab", Base}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, Base), c.runs) << c.text;
}

TEST(RichTextParse, BadTagsStayAsPlainText) {
    const char* texts[] = {
        "<color=>msg</color>",  // empty name (what the logger writes without a colour)
        "<color=reddish>x",     // unknown name
        "<color=#12345>x",      // wrong digit count
        "<color=#GG0000>x",     // not hex
        "<color=red x",         // never closed
        "x</color>",            // closes nothing
        "<b>bold</b>",          // not a colour tag
        "a < b > c",
    };
    for (const char* text : texts) {
        auto runs = RichText::Parse(text, Base);
        ASSERT_EQ(runs.size(), 1u) << text;
        EXPECT_EQ(runs[0].text, text);
        EXPECT_EQ(runs[0].color, Base);
    }
}

TEST(RichTextParse, StripTagsKeepsOnlyTheVisibleText) {
    EXPECT_EQ(RichText::StripTags("<color=red>Level</color> 3 <color=>x"), "Level 3 <color=>x");
    EXPECT_EQ(RichText::StripTags(""), "");
}
