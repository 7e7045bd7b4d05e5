#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class GameObject;

// The methods that clip events may call, by name, per component type. A type registers its methods once
// (registering again replaces), typically from a static helper in its own source file:
//
//     const bool doorMethods = engine::ClipMethods::Register(&Door::Open, "Open");
//
// A method takes nothing, a float, an int, a string or the whole event; the event's matching parameter is
// passed. An event calls the method on every component of the animated object that has it (a type derived
// from a registered one has it too), as the clip names it.
class ClipMethods {
public:
    using Invoker = std::function<void(Component&, const AnimationEvent&)>;

    template <class T>
    static bool Register(void (T::*method)(), std::string name) {
        return Add<T>(std::move(name), [method](T& c, const AnimationEvent&) { (c.*method)(); });
    }
    template <class T>
    static bool Register(void (T::*method)(float), std::string name) {
        return Add<T>(std::move(name),
                      [method](T& c, const AnimationEvent& e) { (c.*method)(e.floatParameter); });
    }
    template <class T>
    static bool Register(void (T::*method)(int), std::string name) {
        return Add<T>(std::move(name),
                      [method](T& c, const AnimationEvent& e) { (c.*method)(e.intParameter); });
    }
    template <class T>
    static bool Register(void (T::*method)(const std::string&), std::string name) {
        return Add<T>(std::move(name),
                      [method](T& c, const AnimationEvent& e) { (c.*method)(e.stringParameter); });
    }
    template <class T>
    static bool Register(void (T::*method)(const AnimationEvent&), std::string name) {
        return Add<T>(std::move(name), [method](T& c, const AnimationEvent& e) { (c.*method)(e); });
    }

    // Delivers an event of clip to the components of target, each call inside the error boundary. An event
    // that no component takes is reported with a warning once per clip and method name. Returns how many
    // components received it.
    static int Deliver(GameObject& target, const AnimationClip& clip, const AnimationEvent& event);

private:
    // The invoker is called only with components of the registered type (checked by `accepts`).
    static bool Insert(std::string name, std::type_index type, std::function<bool(Component&)> accepts,
                       Invoker invoke);

    template <class T, class F>
    static bool Add(std::string name, F call) {
        static_assert(std::is_base_of_v<Component, T>, "clip methods belong to components");
        return Insert(
            std::move(name), std::type_index(typeid(T)),
            [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
            [call](Component& c, const AnimationEvent& e) { call(static_cast<T&>(c), e); });
    }
};

}  // namespace engine
