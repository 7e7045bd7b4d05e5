/*
 * Keeps a constraint component off while the barrel is on the field, turns it on as the barrel
 * leaves, and narrows the base's break test to one kind.
 */
#include "field/obstacles/Barrel.h"

#include "core/events/EventsHolderAudio.h"
#include "engine/scene/Component.h"

void Barrel::OnEnable() {
    OneHitObstacleAbstract::OnEnable();
    // Repeated at every enabling, because Substitute turns the constraint on and a barrel enabled
    // again would otherwise start with it on.
    DisablingConstrainsForObject();
}

bool Barrel::BreaksOn(const PoolManagerDataContainer& removed, PrefabName kind) const {
    return kind == _ballObject && OneHitObstacleAbstract::BreaksOn(removed, kind);
}

void Barrel::Substitute(float delay) {
    RemoveSelf(FirstGoalIcon(), delay, GetObjectId());
    EnablingConstrainsForObject();
    EventsHolderAudio::PlayableObjectBarrel();
}

void Barrel::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectBarrel();
}

void Barrel::EnablingConstrainsForObject() {
    if (engine::Component* constraint = _lookAtConstraint.Get()) constraint->SetEnabled(true);
}

void Barrel::DisablingConstrainsForObject() {
    if (engine::Component* constraint = _lookAtConstraint.Get()) constraint->SetEnabled(false);
}
