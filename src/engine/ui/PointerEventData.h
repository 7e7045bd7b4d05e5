#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

// One pointer (a touch or the mouse) as the event system tracks it from press to release, handed to every
// pointer handler. Positions are screen pixels from the lower-left corner. Objects are held weakly: one that
// is destroyed reads as null.
class PointerEventData : public BaseEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    int PointerId() const { return _pointerId; }
    void SetPointerId(int id) { _pointerId = id; }
    PointerButton Button() const { return _button; }
    void SetButton(PointerButton button) { _button = button; }
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) { _position = position; }
    // Movement since the last frame.
    Vector2 Delta() const { return _delta; }
    void SetDelta(Vector2 delta) { _delta = delta; }
    Vector2 PressPosition() const { return _pressPosition; }
    void SetPressPosition(Vector2 position) { _pressPosition = position; }
    Vector2 ScrollDelta() const { return _scrollDelta; }
    void SetScrollDelta(Vector2 delta) { _scrollDelta = delta; }
    bool IsPointerMoving() const { return _delta.SqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return _scrollDelta.SqrMagnitude() > 0.0f; }

    // The object under the pointer that received the enter event.
    GameObject* PointerEnter() const { return _pointerEnter.Get(); }
    void SetPointerEnter(GameObject* object) { _pointerEnter = object; }
    // The object that took the press (received pointer down, or will take the click).
    GameObject* PointerPress() const { return _pointerPress.Get(); }
    void SetPointerPress(GameObject* object);
    // The object pressed last, for counting clicks.
    GameObject* LastPress() const { return _lastPress.Get(); }
    // The object under the pointer at the press, whether or not it handles it.
    GameObject* RawPointerPress() const { return _rawPointerPress.Get(); }
    void SetRawPointerPress(GameObject* object) { _rawPointerPress = object; }
    // The object that will take a click when the press ends over it.
    GameObject* PointerClick() const { return _pointerClick.Get(); }
    void SetPointerClick(GameObject* object) { _pointerClick = object; }
    // The object being dragged (or that would be, once the pointer moves far enough).
    GameObject* PointerDrag() const { return _pointerDrag.Get(); }
    void SetPointerDrag(GameObject* object) { _pointerDrag = object; }

    const RaycastResult& PointerCurrentRaycast() const { return _currentRaycast; }
    void SetPointerCurrentRaycast(const RaycastResult& result) { _currentRaycast = result; }
    const RaycastResult& PointerPressRaycast() const { return _pressRaycast; }
    void SetPointerPressRaycast(const RaycastResult& result) { _pressRaycast = result; }
    // The objects that received enter events and no exit yet, innermost first.
    std::vector<GameObject*> Hovered() const;
    void AddHovered(GameObject& object) { _hovered.emplace_back(&object); }
    void RemoveHovered(GameObject& object);
    void ClearHovered() { _hovered.clear(); }

    bool EligibleForClick() const { return _eligibleForClick; }
    void SetEligibleForClick(bool eligible) { _eligibleForClick = eligible; }
    int ClickCount() const { return _clickCount; }
    void SetClickCount(int count) { _clickCount = count; }
    float ClickTime() const { return _clickTime; }
    void SetClickTime(float time) { _clickTime = time; }
    bool Dragging() const { return _dragging; }
    void SetDragging(bool dragging) { _dragging = dragging; }
    // A drag begins only once the pointer has moved the event system's threshold (unless this is cleared).
    bool UseDragThreshold() const { return _useDragThreshold; }
    void SetUseDragThreshold(bool use) { _useDragThreshold = use; }

private:
    int _pointerId = 0;
    PointerButton _button = PointerButton::Left;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    Vector2 _scrollDelta;
    Ref<GameObject> _pointerEnter;
    Ref<GameObject> _pointerPress;
    Ref<GameObject> _lastPress;
    Ref<GameObject> _rawPointerPress;
    Ref<GameObject> _pointerClick;
    Ref<GameObject> _pointerDrag;
    RaycastResult _currentRaycast;
    RaycastResult _pressRaycast;
    std::vector<Ref<GameObject>> _hovered;
    bool _eligibleForClick = false;
    int _clickCount = 0;
    float _clickTime = 0.0f;
    bool _dragging = false;
    bool _useDragThreshold = true;
};

}  // namespace engine
