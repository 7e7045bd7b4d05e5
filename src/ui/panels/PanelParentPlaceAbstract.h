#pragma once

#include "core/events/Event.h"
#include "ui/elements/CanvasElementAbstract.h"

namespace engine {
class GameObject;
}

// One of the screen places that panels move between.
class PanelParentPlaceAbstract : public CanvasElementAbstract {
public:
    // Makes the panel's object a child of the place, keeping its position on screen.
    void AddObject(engine::GameObject* panel);

protected:
    PanelParentPlaceAbstract() = default;
    PanelParentPlaceAbstract(const PanelParentPlaceAbstract&) = default;
};

// A place that takes the panels sent to it on one event of EventsHolderPanels, for the whole run.
template <Event<engine::GameObject*>& Taking>
class PanelParentPlace : public PanelParentPlaceAbstract {
public:
    void SubscribeToEvents() override {
        PanelParentPlaceAbstract::SubscribeToEvents();
        Taking.Subscribe(this, &PanelParentPlaceAbstract::AddObject);
    }
};
