/*
 * Sets one of two animator triggers by a draw from 0 to 99, of which 0 to 9 give the glare.
 */
#include "field/effects/ObeliskCollectedKeyAnimEvents.h"

#include "engine/runtime/Random.h"
#include "engine/scene/GameObject.h"

void ObeliskCollectedKeyAnimEvents::CheckGlareLaunching() {
    if (animator.Get() == nullptr) animator = GetComponent<engine::Animator>();
    engine::Animator* current = animator.Get();
    if (current == nullptr) return;
    current->SetTrigger(engine::Random::Range(0, 100) <= 9 ? "Glare" : "Idle");
}
