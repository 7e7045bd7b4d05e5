#pragma once

#include <string>

namespace engine {

// A call that a clip makes at a time: the method named functionName on the animated object's components,
// with the parameters the method takes (see ClipMethods).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName{};
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter{};
};

}  // namespace engine
