/*
 * Turns a string with inline colour tags into runs of text that carry one colour each. Parse walks
 * the text once and offers each '<' to ReadTag, which leaves the colour value to ParseColor; that
 * in turn searches the name table or reads hex digits. Open colours sit on a stack above the
 * caller's base colour, so a closing tag goes back to whatever colour surrounded it. StripTags
 * runs the same parse and keeps only the text, so both agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The names rich text has always accepted.
constexpr std::array<NamedColor, 24> NamedColors = {{
    {"aqua", Color::FromBytes(0x00, 0xff, 0xff)},      {"black", Color::FromBytes(0x00, 0x00, 0x00)},
    {"blue", Color::FromBytes(0x00, 0x00, 0xff)},      {"brown", Color::FromBytes(0xa5, 0x2a, 0x2a)},
    {"cyan", Color::FromBytes(0x00, 0xff, 0xff)},      {"darkblue", Color::FromBytes(0x00, 0x00, 0xa0)},
    {"fuchsia", Color::FromBytes(0xff, 0x00, 0xff)},   {"green", Color::FromBytes(0x00, 0x80, 0x00)},
    {"grey", Color::FromBytes(0x80, 0x80, 0x80)},      {"gray", Color::FromBytes(0x80, 0x80, 0x80)},
    {"lightblue", Color::FromBytes(0xad, 0xd8, 0xe6)}, {"lime", Color::FromBytes(0x00, 0xff, 0x00)},
    {"magenta", Color::FromBytes(0xff, 0x00, 0xff)},   {"maroon", Color::FromBytes(0x80, 0x00, 0x00)},
    {"navy", Color::FromBytes(0x00, 0x00, 0x80)},      {"olive", Color::FromBytes(0x80, 0x80, 0x00)},
    {"orange", Color::FromBytes(0xff, 0xa5, 0x00)},    {"purple", Color::FromBytes(0x80, 0x00, 0x80)},
    {"red", Color::FromBytes(0xff, 0x00, 0x00)},       {"silver", Color::FromBytes(0xc0, 0xc0, 0xc0)},
    {"teal", Color::FromBytes(0x00, 0x80, 0x80)},      {"white", Color::FromBytes(0xff, 0xff, 0xff)},
    {"yellow", Color::FromBytes(0xff, 0xff, 0x00)},    {"pink", Color::FromBytes(0xff, 0xc0, 0xcb)},
}};

// Gives 0 to 15 for a digit in either case and -1 for other characters, which ParseColor checks
// before it combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the cast.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

// A tag found at the start of `rest`: how long it is and, for an opening tag, its colour.
struct Tag {
    size_t length = 0;
    bool closing = false;
    Color color;
};

std::optional<Tag> ReadTag(std::string_view rest) {
    if (rest.size() >= CloseTag.size() && EqualsIgnoreCase(rest.substr(0, CloseTag.size()), CloseTag))
        return Tag{CloseTag.size(), true, {}};
    if (rest.size() < OpenPrefix.size() || !EqualsIgnoreCase(rest.substr(0, OpenPrefix.size()), OpenPrefix))
        return std::nullopt;
    // The first '>' after the prefix ends the tag, even between quotes.
    size_t end = rest.find('>', OpenPrefix.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = rest.substr(OpenPrefix.size(), end - OpenPrefix.size());
    // The length test keeps a single quote mark from serving as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    auto color = RichText::ParseColor(value);
    if (!color) return std::nullopt;
    // The position counts from the '<', so one more takes in the '>': "<color=red>" has it at 10
    // and is 11 long.
    return Tag{end + 1, false, *color};
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        for (const NamedColor& named : NamedColors)
            if (EqualsIgnoreCase(named.name, value)) return named.color;
        return std::nullopt;
    }
    std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so the forms with three or six digits come out opaque.
    std::array<int, 4> channels{0, 0, 0, 255};
    bool shortForm = hex.size() <= 4;
    size_t count = shortForm ? hex.size() : hex.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // A short form uses each digit twice: "#f80" gives 15 * 16 + 15 = 255, 8 * 16 + 8 = 136
        // and 0.
        int hi = HexDigit(hex[shortForm ? i : i * 2]);
        int lo = shortForm ? hi : HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = hi * 16 + lo;
    }
    return Color::FromBytes(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                            static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    // The base colour at the bottom is not popped, because Parse accepts a closing tag only above
    // it; stack.back() therefore always exists.
    std::vector<Color> stack{baseColor};
    std::string pending;
    // Files the collected text under the colour now on top, so it has to run before the stack
    // changes. Comparing with the last run joins text split by an empty tag pair:
    // "a<color=red></color>b" yields the single run "ab".
    auto flush = [&] {
        if (pending.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().text += pending;
        else
            runs.push_back({std::move(pending), stack.back()});
        // A moved-from string has unspecified contents, so it is emptied before more text is
        // collected.
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            auto tag = ReadTag(text.substr(i));
            // A closing tag with nothing open is plain text, as is any tag that did not parse.
            if (tag && (!tag->closing || stack.size() > 1)) {
                flush();
                if (tag->closing)
                    stack.pop_back();
                else
                    stack.push_back(tag->color);
                i += tag->length;
                continue;
            }
        }
        // Only one character is taken, so after a '<' that is plain text the scan resumes right
        // behind it and still finds the tag in "<<color=red>".
        pending += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    // The base colour passed here has no effect on the joined text.
    for (const TextRun& run : Parse(text, Color::White())) plain += run.text;
    return plain;
}

}  // namespace engine
