/*
 * Decides whether a press reaches the field: it does when no object is over it, or when that
 * object has an active pass-through listing the current touch state.
 */
#include "play/FieldTapPassThrough.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

bool FieldTapPassThrough::LetsThrough(TouchState state) const {
    return IsActiveAndEnabled() && std::find(_states.begin(), _states.end(), state) != _states.end();
}

bool FieldTapPassThrough::PressReachesField(const engine::GameObject* over) {
    if (over == nullptr) return true;
    const FieldTapPassThrough* passThrough = over->GetComponent<FieldTapPassThrough>();
    return passThrough != nullptr && passThrough->LetsThrough(TouchSystemPlayableObject::TouchStateCurrent());
}
