#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// An editor reference a widget cannot work without: the target, or an error naming the widget's object
// and what is missing, which ends the callback that needed it.
template <class T>
T& Required(const engine::Ref<T>& reference, const engine::Component& owner, std::string_view what) {
    if (T* target = reference.Get()) return *target;
    throw std::logic_error("\"" + owner.GetGameObject().Name() + "\" has no " + std::string(what));
}
