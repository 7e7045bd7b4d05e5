#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Where a value sits inside a document while it is read: a chain of keys and array indices that lives
// on the stack and is only turned into text when an error names it.
struct JsonPath {
    const JsonPath* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    JsonPath Child(std::string_view childKey) const { return JsonPath{this, childKey, 0, false}; }
    JsonPath Element(std::size_t elementIndex) const { return JsonPath{this, {}, elementIndex, true}; }

    std::string ToString() const;
};

}  // namespace engine
