#pragma once

#include <utility>

// The field-object operations play control drives. The field side grows them one kind at a time; until a
// kind's class answers, the defaults below stand: no move spent, no periodic work, spawning allowed.
namespace field_calls {

template <class F>
bool ObjectHitByUser(F& fieldObject, float delay) {
    if constexpr (requires { fieldObject.ObjectHitByUser(delay); }) {
        return fieldObject.ObjectHitByUser(delay);
    } else {
        return false;
    }
}

template <class F>
void EvilUpdate(F& fieldObject) {
    if constexpr (requires { fieldObject.EvilUpdate(); }) fieldObject.EvilUpdate();
}

template <class F>
bool CheckPermissionToSpawn(F& fieldObject) {
    if constexpr (requires { fieldObject.CheckPermissionToSpawn(); }) {
        return fieldObject.CheckPermissionToSpawn();
    } else {
        return true;
    }
}

}  // namespace field_calls
