#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OrvModules::Analytics {

// A list of texts as JSON: an object with the single key "list".
class JsonListUtility {
public:
    static std::string ToJson(const std::vector<std::string>& list, bool indent = false);
    // Throws engine::JsonRecordError when the text is not such an object; "{}" gives an empty list.
    static std::vector<std::string> FromJson(std::string_view json);
};

}  // namespace OrvModules::Analytics
