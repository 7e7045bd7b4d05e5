/*
 * Logs an enabled holder that has no asset, naming its object, and then carries on.
 */
#include "app/settings/GameSessionSettingsSingleton.h"

#include "engine/runtime/Debug.h"

void GameSessionSettingsSingleton::OnEnable() {
    if (HeldAsset()) return;
    engine::Debug::LogError("\t someone appeals to singletone before it's ready \t obj name: " +
                            GetGameObject().Name());
}
