#pragma once

namespace OrvModules::GameConfiguration {

// Four floats, for configured values (the engine's vectors stop at three).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    bool operator==(const Vector4&) const = default;
};

}  // namespace OrvModules::GameConfiguration
