#pragma once

#include <string>

#include "engine/io/IoError.h"

namespace engine {

// JSON text that does not parse, or a value whose type does not fit the field it is read into.
// The message names the key path ("_scoreForObjectData[2]._value").
class JsonRecordError : public IoError {
public:
    explicit JsonRecordError(const std::string& message) : IoError("JSON: " + message) {}
};

}  // namespace engine
