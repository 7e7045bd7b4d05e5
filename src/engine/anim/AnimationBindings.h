#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/PropertyBinder.h"

namespace engine {

// The registry of property binders, by property group. Built in: "localPosition", "localScale" and
// "localEulerAngles" (channels x, y, z) of the Transform, and "active" (the object's own activity: on while
// the value is at least 0.5). Drawing and physics register theirs ("color", "sprite", "collider", ...) when
// they start; registering a group again replaces its binder.
class AnimationBindings {
public:
    static void Register(std::string group, std::shared_ptr<const PropertyBinder> binder);
    // Removes a group's binder (players bound already keep their setters).
    static void Unregister(std::string_view group);
    // The binder of the group of propertyName, or null.
    static const PropertyBinder* Find(std::string_view propertyName);
    // Splits "group.channel" (channel empty without a dot).
    static std::pair<std::string_view, std::string_view> Split(std::string_view propertyName);
};

}  // namespace engine
