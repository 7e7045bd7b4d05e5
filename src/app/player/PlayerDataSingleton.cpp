/*
 * Checks on enabling that both player assets are set, and logs an error when the running count is
 * too low.
 */
#include "app/player/PlayerDataSingleton.h"

#include "engine/runtime/Debug.h"

void PlayerDataSingleton::OnEnable() {
    if (_playerData) ++controlPoints;
    if (_playerDataBudder) ++controlPoints;
    if (controlPoints < controlPointsMaxVal) {
        engine::Debug::LogError("\t someone appeals to singletone before it's ready \t obj name: " +
                                GetGameObject().Name());
    }
}
