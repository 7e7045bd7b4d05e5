#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The entry to the screens: initialises every canvas manager under its container, once, at start-up.
class StoragesCanvas : public Singleton<StoragesCanvas> {
public:
    StoragesCanvas() = default;
    explicit StoragesCanvas(engine::GameObject* container) : _container(container) {}

    // CanvasesInitialization. When it returns every screen element's permanent subscriptions exist and the
    // container is active. Throws when the container is missing.
    void Initialize();

    engine::GameObject* Container() const { return _container.Get(); }
    void SetContainer(engine::GameObject* container) { _container = container; }

private:
    // Runs Initialize on the canvas manager of each direct child of the container, in child order (children
    // without one are skipped), then activates the container. Keep the container inactive until then, so
    // every enabling handler runs after every permanent subscription exists.
    void CanvasesInitialization();

    engine::Ref<engine::GameObject> _container;
};
