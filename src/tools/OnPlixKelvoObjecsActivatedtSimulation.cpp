/*
 * Shows a choice by deactivating every listed mark first and activating the given object last, so
 * a null choice simply leaves the marks hidden.
 */
#include "tools/OnPlixKelvoObjecsActivatedtSimulation.h"

#include "engine/scene/GameObject.h"

void OnPlixKelvoObjecsActivatedtSimulation::ChooseAnswer(engine::GameObject* selected) {
    DeactivatedObject();
    if (selected != nullptr) selected->SetActive(true);
}

void OnPlixKelvoObjecsActivatedtSimulation::DeactivatedObject() {
    for (const engine::Ref<engine::GameObject>& mark : _variantSelectedObjects) {
        if (engine::GameObject* object = mark.Get()) object->SetActive(false);
    }
}
