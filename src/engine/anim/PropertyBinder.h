#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace engine {

class GameObject;

// Turns a clip track's property into a setter on one object. Engine modules register one binder per property
// group (the part of the name before the first '.', e.g. "color" for "color.a") with AnimationBindings; the
// channel is the rest of the name ("a"), empty when the name has no dot.
//
// A returned setter is kept by the player across frames, so it must hold the component it writes through a
// Ref and do nothing once that reads null. Return an empty function when the object lacks the property.
class PropertyBinder {
public:
    using FloatSetter = std::function<void(float)>;
    using ObjectSetter = std::function<void(const std::any&)>;

    virtual ~PropertyBinder() = default;
    virtual FloatSetter BindFloat(GameObject& /*target*/, std::string_view /*channel*/) const { return {}; }
    virtual ObjectSetter BindObject(GameObject& /*target*/, std::string_view /*channel*/) const { return {}; }
};

}  // namespace engine
