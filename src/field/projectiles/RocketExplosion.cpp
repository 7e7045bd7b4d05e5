/*
 * Places the explosion, plays its sound and gives the object back to the spawner when the clip
 * calls EndAnimation.
 */
#include "field/projectiles/RocketExplosion.h"

#include "core/events/EventsHolderAudio.h"
#include "core/kinds/PrefabName.h"
#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"
#include "play/PlayableObjectSpawner.h"

namespace {
// Runs during static initialization, so the name is registered before a clip can call it.
const bool clipMethods = engine::ClipMethods::Register(&RocketExplosion::EndAnimation, "EndAnimation");
}

void RocketExplosion::Initialization(engine::Vector3 position) {
    GetTransform().SetPosition(position);
    EventsHolderAudio::EffectExplosion();
}

void RocketExplosion::EndAnimation() {
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), PrefabName::RocketExplosion,
                                                     PrefabName::Non, 0.0f);
}
