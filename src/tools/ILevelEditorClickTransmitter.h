/*
 * Declares the interfaces through which level editor pieces are known, without any behaviour of
 * their own. The main one joins the engine's pointer and drag handlers with a matching set of
 * subscription calls, so an implementer receives events on one side and passes them to stored
 * actions on the other.
 */
#pragma once

#include <functional>

#include "core/singleton/IReadyToUse.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
}

// Marker interfaces of the unfinished level editor.
class ILevelEditorRectTransformUtils {
public:
    // The virtual destructor lets an object be deleted through this interface and makes the type
    // usable with dynamic_cast.
    virtual ~ILevelEditorRectTransformUtils() = default;
};
class ILevelEditorBtnMultiTool {
public:
    virtual ~ILevelEditorBtnMultiTool() = default;
};
class ILevelEditorScene {
public:
    virtual ~ILevelEditorScene() = default;
};

// A screen piece that passes its pointer events to subscribers.
class ILevelEditorClickTransmitter : public IReadyToUse,
                                     public ILevelEditorRectTransformUtils,
                                     public engine::IPointerClickHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerEnterHandler,
                                     public engine::IPointerExitHandler {
public:
    using Action = std::function<void()>;

    // Returned by reference, so an implementer must have an object to give whenever this is
    // called.
    virtual engine::GameObject& DriverGameObject() = 0;
    // An Action takes no arguments, so a subscriber learns that the event happened but gets no
    // pointer data. Calling an empty std::function throws std::bad_function_call, so pass a
    // callable one.
    virtual void OnDragSubscription(Action action) = 0;
    virtual void OnEndDragSubscription(Action action) = 0;
    virtual void OnBeginDragSubscription(Action action) = 0;
    virtual void OnPointerClickSubscription(Action action) = 0;
    virtual void OnPointerDownSubscription(Action action) = 0;
    virtual void OnPointerUpSubscription(Action action) = 0;
    virtual void OnPointerEnterSubscription(Action action) = 0;
    virtual void OnPointerExitSubscription(Action action) = 0;
};
