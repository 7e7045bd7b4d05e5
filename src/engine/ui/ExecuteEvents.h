#pragma once

#include <vector>

#include "engine/runtime/ErrorBoundary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// How each handler interface is called, and with what data.
template <class Handler>
struct EventFunction;

#define ENGINE_UI_EVENT_FUNCTION(Handler, DataType, Method)                      \
    template <>                                                                  \
    struct EventFunction<Handler> {                                              \
        using Data = DataType;                                                   \
        static void Call(Handler& handler, Data& data) { handler.Method(data); } \
    };
ENGINE_UI_EVENT_FUNCTION(IPointerEnterHandler, PointerEventData, OnPointerEnter)
ENGINE_UI_EVENT_FUNCTION(IPointerExitHandler, PointerEventData, OnPointerExit)
ENGINE_UI_EVENT_FUNCTION(IPointerDownHandler, PointerEventData, OnPointerDown)
ENGINE_UI_EVENT_FUNCTION(IPointerUpHandler, PointerEventData, OnPointerUp)
ENGINE_UI_EVENT_FUNCTION(IPointerClickHandler, PointerEventData, OnPointerClick)
ENGINE_UI_EVENT_FUNCTION(IInitializePotentialDragHandler, PointerEventData, OnInitializePotentialDrag)
ENGINE_UI_EVENT_FUNCTION(IBeginDragHandler, PointerEventData, OnBeginDrag)
ENGINE_UI_EVENT_FUNCTION(IDragHandler, PointerEventData, OnDrag)
ENGINE_UI_EVENT_FUNCTION(IEndDragHandler, PointerEventData, OnEndDrag)
ENGINE_UI_EVENT_FUNCTION(IDropHandler, PointerEventData, OnDrop)
ENGINE_UI_EVENT_FUNCTION(IScrollHandler, PointerEventData, OnScroll)
ENGINE_UI_EVENT_FUNCTION(ISelectHandler, BaseEventData, OnSelect)
ENGINE_UI_EVENT_FUNCTION(IDeselectHandler, BaseEventData, OnDeselect)
#undef ENGINE_UI_EVENT_FUNCTION

// Delivers events to the handler components of objects. Only enabled components of active objects receive
// them; each handler runs inside the error boundary, and handlers may destroy or deactivate objects (the
// handlers still to be called are skipped once they are gone or disabled). Code may call these directly to
// pass an event on, as a scroll view's children forward their drags to it.
class ExecuteEvents {
public:
    // Calls every handler of the interface on the object itself; true when there was one.
    template <class Handler>
    static bool Execute(GameObject* target, typename EventFunction<Handler>::Data& data) {
        if (target == nullptr) return false;
        std::vector<Ref<Component>> handlers = HandlersOn<Handler>(*target);
        for (const Ref<Component>& ref : handlers) {
            Component* component = ref.Get();
            if (component == nullptr || !component->IsActiveAndEnabled()) continue;
            RunGuarded("Screen event handler",
                       [&] { EventFunction<Handler>::Call(*dynamic_cast<Handler*>(component), data); });
        }
        return !handlers.empty();
    }

    // Executes on the first object, from `root` up through its parents, that has a handler; returns it.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, typename EventFunction<Handler>::Data& data) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler != nullptr) Execute<Handler>(handler, data);
        return handler;
    }

    // The first object, from `root` up through its parents, that has a handler of the interface.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? &root->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
            if (CanHandleEvent<Handler>(t->GetGameObject())) return &t->GetGameObject();
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandleEvent(const GameObject& object) {
        return !HandlersOn<Handler>(object).empty();
    }

private:
    template <class Handler>
    static std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
        std::vector<Ref<Component>> handlers;
        if (!object.ActiveInHierarchy()) return handlers;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component) != nullptr)
                handlers.emplace_back(&component);
        }
        return handlers;
    }
};

}  // namespace engine
