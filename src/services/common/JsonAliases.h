#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace services {

// Reads the value of the first of keys that the object holds (the current key first, then older names of
// the same field); leaves out as it is when none is there.
template <class T>
void ReadFirstPresent(const engine::JsonDocument& json, std::initializer_list<std::string_view> keys, T& out,
                      const engine::JsonPath& path) {
    for (std::string_view key : keys) {
        const auto found = json.find(std::string(key));
        if (found == json.end()) continue;
        engine::JsonValue<T>::Read(*found, out, path.Child(key));
        return;
    }
}

}  // namespace services
