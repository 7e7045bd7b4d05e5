/*
 * Removes one substring from a copy of the text.
 */
#include "core/tools/ToolStrings.h"

std::string ToolStrings::CutString(std::string_view strToCutFrom, std::string_view strToCut) {
    std::string result(strToCutFrom);
    if (strToCut.empty() || strToCut.size() > strToCutFrom.size()) return result;
    const std::size_t at = strToCutFrom.find(strToCut);
    // Only the match is erased: "Box(Clone)(Clone)" becomes "Box(Clone)".
    if (at != std::string_view::npos) result.erase(at, strToCut.size());
    return result;
}
