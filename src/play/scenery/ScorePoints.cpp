/*
 * Destroys the whole game object it sits on, not just this component.
 */
#include "play/scenery/ScorePoints.h"

#include "engine/scene/Objects.h"

void ScorePoints::selfDestroy() {
    engine::Destroy(GetGameObject());
}
