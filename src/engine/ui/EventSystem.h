#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputPointers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

// Turns pointers into events for screen elements. Each frame, in the input phase, it reads the frame's
// pointers from the input system (see InputPointers), raycasts every pointer through the shown canvases
// (topmost first, see CanvasSystem) and delivers, through ExecuteEvents: enter and exit as the pointer moves
// between objects; down to the innermost object under the press with a handler; up to that object when the
// press ends; click when the press ends over the object that would take it and no other object's drag took
// the press over; initialize-potential-drag, begin drag (once the pointer has moved PixelDragThreshold
// pixels), drag and end drag to the innermost object with a drag handler; drop at the end of a drag. Headless
// runs go the same way with input scripted on the InputSystem.
//
// Field code can tell that a pointer is over screen elements (so a press there is not meant for the world)
// with IsPointerOverGameObject, which holds from the input phase of the frame the press arrives in.
class EventSystem final : public RuntimeSystem {
public:
    static constexpr int AnyPointer = -1;

    // The current runtime's event system, added when there is none.
    static EventSystem& Current();

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Whether the pointer (any pointer by default) is over an element that takes raycasts.
    bool IsPointerOverGameObject(int pointerId = AnyPointer) const;
    // The topmost element that takes raycasts under the pointer (the first one over any, by default), or
    // null.
    GameObject* PointerOverGameObject(int pointerId = AnyPointer) const;
    // The pointer's data as of its last frame, or null once it has gone.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Sends deselect to the object selected so far and select to the new one (null selects nothing).
    void SetSelectedGameObject(GameObject* object);

    // Every element under the data's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnInput() override;

private:
    void ProcessPointer(const PointerSample& sample, PointerEventData& data);
    void ProcessPress(PointerEventData& data, const Ref<GameObject>& currentOver);
    void ProcessRelease(PointerEventData& data, const Ref<GameObject>& currentOver);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver);

    InputPointers _input;
    std::map<int, std::unique_ptr<PointerEventData>> _pointers;
    Ref<GameObject> _selected;
    bool _selecting = false;
    bool _enabled = true;
    int _pixelDragThreshold = 10;
};

}  // namespace engine
