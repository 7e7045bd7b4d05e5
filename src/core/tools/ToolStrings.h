#pragma once

#include <string>
#include <string_view>

class ToolStrings {
public:
    // What the engine appends to the name of an instantiated object.
    static constexpr std::string_view _wClone = "(Clone)";

    // `strToCutFrom` without the first (leftmost) occurrence of `strToCut`; unchanged when it does not occur,
    // when `strToCut` is empty or longer.
    static std::string CutString(std::string_view strToCutFrom, std::string_view strToCut);
};
