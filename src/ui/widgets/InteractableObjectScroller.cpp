#include "ui/widgets/InteractableObjectScroller.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/widgets/Required.h"

void InteractableObjectScroller::TriggerSwitchedOff(engine::PointerEventData& eventData) {
    engine::GameObject* view =
        &Required(_scrollRect, *this, "scroll view to hand the drag to").GetGameObject();
    // The rest of the press's drag, and its end, go to the scroll view.
    eventData.SetPointerDrag(view);
    // A drag may begin: the view stops gliding and takes the drag from the pointer's place now.
    engine::PointerEventData fresh(&engine::EventSystem::Current());
    engine::ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(view, fresh);
    engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(view, eventData);
    engine::ExecuteEvents::Execute<engine::IDragHandler>(view, eventData);
    SetEnabled(false);
}
