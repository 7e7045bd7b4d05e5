/*
 * Starts the canvas managers directly under one container, then activates that container.
 */
#include "ui/canvases/StoragesCanvas.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/scene/Transform.h"
#include "ui/canvases/CanvasManagerAbstract.h"

void StoragesCanvas::Initialize() {
    CanvasesInitialization();
}

void StoragesCanvas::CanvasesInitialization() {
    engine::GameObject* container = _container.Get();
    if (container == nullptr) {
        throw std::logic_error("StoragesCanvas on \"" + GetGameObject().Name() +
                               "\" has no screens container");
    }
    const engine::Transform& transform = container->GetTransform();
    std::vector<engine::Ref<CanvasManagerAbstract>> managers;
    // Managers are collected before any is initialised, because an Initialize may change the child
    // list being walked.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        if (auto* manager = transform.GetChild(i).GetGameObject().GetComponent<CanvasManagerAbstract>()) {
            managers.emplace_back(manager);
        }
    }
    for (const engine::Ref<CanvasManagerAbstract>& manager : managers) {
        // A manager destroyed by an earlier one resolves to null and is skipped.
        if (CanvasManagerAbstract* alive = manager.Get()) alive->Initialize();
    }
    // Resolved again, since the container itself may have gone meanwhile. If an Initialize throws,
    // this activation is not reached.
    if (engine::GameObject* stillThere = _container.Get()) stillThere->SetActive(true);
}
