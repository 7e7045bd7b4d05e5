/*
 * Maps an animated property name to a binder that produces a float setter for one object. Find
 * splits the name at its first dot and looks up the group, and the binder then interprets the
 * channel. The built-in binders and those added through Register share one table. Their setters
 * hold Refs, so a setter called after its target is destroyed does nothing.
 */
#include "engine/anim/AnimationBindings.h"

#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {

// The component of a Vector3 named by channel, or null for an unknown channel.
float* Channel(Vector3& v, std::string_view channel) {
    if (channel == "x") return &v.x;
    if (channel == "y") return &v.y;
    if (channel == "z") return &v.z;
    return nullptr;
}

// One channel of a Vector3 property of the Transform, through its getter and setter.
class TransformVectorBinder final : public PropertyBinder {
public:
    using Getter = Vector3 (Transform::*)() const;
    using Setter = void (Transform::*)(Vector3);
    TransformVectorBinder(Getter getter, Setter setter) : _getter(getter), _setter(setter) {}

    FloatSetter BindFloat(GameObject& target, std::string_view channel) const override {
        // The probe only checks the channel name: "x" passes, while "w" gives an empty setter. The
        // setter can therefore dereference Channel's result without a test.
        Vector3 probe;
        if (!Channel(probe, channel)) return {};
        Ref<Transform> transform(&target.GetTransform());
        // Copied because the string_view may not outlive this call, while the setter does.
        std::string name(channel);
        Getter getter = _getter;
        Setter setter = _setter;
        return [transform, name, getter, setter](float value) {
            Transform* t = transform.Get();
            if (!t) return;
            // Reads the whole vector and writes it back, so the other two channels keep their
            // current values.
            Vector3 v = (t->*getter)();
            *Channel(v, name) = value;
            (t->*setter)(v);
        };
    }

private:
    Getter _getter;
    Setter _setter;
};

class ActiveBinder final : public PropertyBinder {
public:
    FloatSetter BindFloat(GameObject& target, std::string_view channel) const override {
        // Activity has no channels, so "active" binds and "active.x" gives an empty setter.
        if (!channel.empty()) return {};
        Ref<GameObject> object(&target);
        return [object](float value) {
            if (GameObject* o = object.Get()) o->SetActive(value >= 0.5f);
        };
    }
};

std::unordered_map<std::string, std::shared_ptr<const PropertyBinder>>& Table() {
    // Built on the first call, so registration works even during static initialisation, and the
    // built-in groups are present before any Register or Unregister takes effect.
    static std::unordered_map<std::string, std::shared_ptr<const PropertyBinder>> table = [] {
        std::unordered_map<std::string, std::shared_ptr<const PropertyBinder>> t;
        t["localPosition"] =
            std::make_shared<TransformVectorBinder>(&Transform::LocalPosition, &Transform::SetLocalPosition);
        t["localScale"] =
            std::make_shared<TransformVectorBinder>(&Transform::LocalScale, &Transform::SetLocalScale);
        t["localEulerAngles"] = std::make_shared<TransformVectorBinder>(&Transform::LocalEulerAngles,
                                                                        &Transform::SetLocalEulerAngles);
        t["active"] = std::make_shared<ActiveBinder>();
        return t;
    }();
    return table;
}

}  // namespace

void AnimationBindings::Register(std::string group, std::shared_ptr<const PropertyBinder> binder) {
    Table()[std::move(group)] = std::move(binder);
}

void AnimationBindings::Unregister(std::string_view group) {
    Table().erase(std::string(group));
}

// The table owns the binder, so do not keep the pointer across a Register or Unregister of the
// same group.
const PropertyBinder* AnimationBindings::Find(std::string_view propertyName) {
    auto [group, channel] = Split(propertyName);
    auto it = Table().find(std::string(group));
    return it == Table().end() ? nullptr : it->second.get();
}

// Both parts are views into propertyName and live only as long as its text. Only the first dot
// splits: "a.b.c" gives "a" and "b.c".
std::pair<std::string_view, std::string_view> AnimationBindings::Split(std::string_view propertyName) {
    size_t dot = propertyName.find('.');
    if (dot == std::string_view::npos) return {propertyName, {}};
    return {propertyName.substr(0, dot), propertyName.substr(dot + 1)};
}

}  // namespace engine
