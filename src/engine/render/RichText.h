#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The colour tags labels understand: "<color=NAME>", "<color=#RGB>", "<color=#RRGGBB>", "<color=#RRGGBBAA>"
// (the value may be quoted) closed by "</color>", nested freely. A tag that does not parse, names an unknown
// colour or closes nothing is kept as plain text; a tag left open colours the rest of the text.
class RichText {
public:
    // Splits the text into runs; adjacent runs of the same colour are merged, empty runs dropped.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor);
    // The text without its valid tags.
    static std::string StripTags(std::string_view text);
    // Reads a colour name or a '#' hex value as tags use it.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
