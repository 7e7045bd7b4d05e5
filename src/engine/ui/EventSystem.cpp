/*
 * Turns each frame's pointer samples into handler calls and keeps one PointerEventData per pointer
 * id between frames. OnInput first closes pointers that have no sample any more, then runs the
 * others through ProcessPointer, which raycasts and passes the topmost hit on to the press,
 * release, hover and drag steps. Those steps share state through the event data, so the order in
 * which they set its fields decides what a handler sees. Handlers may destroy objects, which is
 * why objects are held as Ref across calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

// Presses on the same object this close together count as one multiple click.
constexpr float MultiClickSeconds = 0.3f;

// Gives the nearest object that is a parent of both or is one of the two itself: for a button and
// its own label that is the button. Null when either is null or they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* ta = &a->GetTransform(); ta != nullptr; ta = ta->Parent())
        for (Transform* tb = &b->GetTransform(); tb != nullptr; tb = tb->Parent())
            if (ta == tb) return &ta->GetGameObject();
    return nullptr;
}

// The object and its parents up to (not including) `stop`, taken before any handler can change the hierarchy.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    // A null `from` gives an empty chain; a null `stop` lets the chain run up to the root. The
    // order is innermost first.
    for (Transform* t = from ? &from->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (&t->GetGameObject() == stop) break;
        chain.emplace_back(&t->GetGameObject());
    }
    return chain;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Runtime::Require().GetOrAddSystem<EventSystem>();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return PointerOverGameObject(pointerId) != nullptr;
}

GameObject* EventSystem::PointerOverGameObject(int pointerId) const {
    // The map is ordered by id, so with AnyPointer the lowest id that is over something wins.
    for (const auto& [id, data] : _pointers) {
        if (pointerId != AnyPointer && id != pointerId) continue;
        if (GameObject* over = data->PointerEnter()) return over;
    }
    return nullptr;
}

// The map owns the data, so the returned pointer must not be kept: OnInput erases the entry in the
// first frame without a sample for that id.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : it->second.get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A select or deselect handler that selects something itself would nest inside this change, so
    // the inner call is logged and dropped.
    if (_selecting) {
        Debug::LogError("EventSystem: selecting an object while a selection is being changed; ignored");
        return;
    }
    if (object == _selected.Get()) return;
    _selecting = true;
    BaseEventData data(this);
    // Deselect goes out while the old object is still the current selection; select goes out once
    // the new one is.
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), data);
    _selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, data);
    _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    if (const CanvasSystem* canvases = CanvasSystem::Find())
        canvases->RaycastAll(eventData.Position(), results);
}

void EventSystem::OnInput() {
    std::vector<PointerSample> samples = _input.Read();
    // With no samples every known pointer counts as gone, so disabling the system in the middle of
    // a press still sends up, end drag and exit on the next input phase.
    if (!_enabled) samples.clear();
    // Pointers that have gone: a press still open ends nowhere, the hovered objects are left.
    std::vector<int> gone;
    for (const auto& [id, data] : _pointers) {
        bool present = std::any_of(samples.begin(), samples.end(),
                                   [&](const PointerSample& s) { return s.pointerId == id; });
        if (!present) gone.push_back(id);
    }
    for (int id : gone) {
        PointerEventData& data = *_pointers[id];
        // With nothing under the pointer the release sends up and, for a running drag, end drag,
        // but neither click nor drop.
        if (data.PointerPress() != nullptr || data.PointerDrag() != nullptr) ProcessRelease(data, nullptr);
        HandleEnterExit(data, nullptr);
        _pointers.erase(id);
    }
    for (const PointerSample& sample : samples) {
        auto [it, added] = _pointers.try_emplace(sample.pointerId);
        if (added) {
            it->second = std::make_unique<PointerEventData>(this);
            it->second->SetPointerId(sample.pointerId);
            // Starting at the sample's position makes the first delta zero instead of a jump from
            // the default position.
            it->second->SetPosition(sample.position);
        }
        ProcessPointer(sample, *it->second);
    }
}

void EventSystem::ProcessPointer(const PointerSample& sample, PointerEventData& data) {
    data.Reset();
    // The delta needs the previous position, so it is taken before the position is overwritten.
    data.SetDelta(sample.position - data.Position());
    data.SetPosition(sample.position);
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.SetPointerCurrentRaycast(results.empty() ? RaycastResult{} : results.front());
    Ref<GameObject> currentOver = data.PointerCurrentRaycast().gameObject;

    // A press and a release in the same frame are both handled, press first, so a quick tap can
    // still click.
    if (sample.pressedThisFrame) ProcessPress(data, currentOver);
    if (sample.releasedThisFrame) {
        // On a release frame hover and drag are left as they are; the next frame updates them, or
        // OnInput closes the pointer if it has gone.
        ProcessRelease(data, currentOver);
    } else {
        HandleEnterExit(data, currentOver.Get());
        ProcessDrag(data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, const Ref<GameObject>& currentOver) {
    data.SetEligibleForClick(true);
    data.SetDelta({});
    data.SetDragging(false);
    data.SetUseDragThreshold(true);
    data.SetPressPosition(data.Position());
    data.SetPointerPressRaycast(data.PointerCurrentRaycast());
    // This runs before the down event, so an object that selects itself in its down handler keeps
    // the selection.
    DeselectIfSelectionChanged(currentOver.Get());
    if (data.PointerEnter() != currentOver.Get()) HandleEnterExit(data, currentOver.Get());

    Ref<GameObject> newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOver.Get(), data);
    Ref<GameObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver.Get());
    // An object that only handles clicks still becomes the pressed object, so that repeated
    // presses on it can be counted.
    if (!newPressed) newPressed = newClick;
    float now = Time::UnscaledTime();
    // The time is measured from the previous press, not the first: presses on one object at 1.0,
    // 1.2 and 1.45 seconds count 1, 2 and 3, and one at 1.8 starts again at 1.
    if (newPressed.Get() != nullptr && newPressed.Get() == data.LastPress() &&
        now - data.ClickTime() < MultiClickSeconds)
        data.SetClickCount(data.ClickCount() + 1);
    else
        data.SetClickCount(1);
    data.SetClickTime(now);
    data.SetPointerPress(newPressed.Get());
    data.SetPointerClick(newClick.Get());
    data.SetRawPointerPress(currentOver.Get());
    data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOver.Get()));
    // Sent last, with the press fully recorded. The handler may turn UseDragThreshold off here,
    // and the drag then begins with the first movement.
    if (GameObject* drag = data.PointerDrag())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data);
}

// Sends up, click, drop and end drag in that order. The press fields are cleared between drop and
// end drag, so an end drag handler finds no pressed object but still finds the dragged one.
void EventSystem::ProcessRelease(PointerEventData& data, const Ref<GameObject>& currentOver) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), data);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver.Get());
    // The click handler found now must be the one found at the press, so pressing one button and
    // releasing over another clicks neither.
    if (clickHandler != nullptr && data.PointerClick() == clickHandler && data.EligibleForClick())
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data);
    bool dragEnds = data.PointerDrag() != nullptr && data.Dragging();
    if (dragEnds) ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOver.Get(), data);
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetPointerClick(nullptr);
    if (dragEnds) ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag(), data);
    data.SetDragging(false);
    data.SetPointerDrag(nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || data.PointerDrag() == nullptr) return;
    if (!data.Dragging()) {
        auto threshold = static_cast<float>(_pixelDragThreshold);
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 36 +
        // 64 = 100 and begins the drag.
        bool farEnough = (data.PressPosition() - data.Position()).SqrMagnitude() >= threshold * threshold;
        if (!data.UseDragThreshold() || farEnough) {
            // Begin drag is sent before Dragging turns true, and the first drag event follows in
            // the same call.
            ExecuteEvents::Execute<IBeginDragHandler>(data.PointerDrag(), data);
            data.SetDragging(true);
        }
    }
    if (!data.Dragging()) return;
    // The drag takes the press over: the pressed object is released and will not be clicked.
    if (data.PointerPress() != data.PointerDrag()) {
        // A button inside a scroll view gets its up event here. When the pressed object is also
        // the dragged one, it keeps the press and can still be clicked on release.
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress(), data);
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute<IDragHandler>(data.PointerDrag(), data);
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    // Covers leaving everything, and a previous object that is no longer there: whatever is still
    // listed as hovered gets its exit.
    if (newEnter == nullptr || data.PointerEnter() == nullptr) {
        std::vector<Ref<GameObject>> hovered;
        for (GameObject* object : data.Hovered()) hovered.emplace_back(object);
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data);
        data.ClearHovered();
        if (newEnter == nullptr) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (data.PointerEnter() == newEnter) return;
    Ref<GameObject> entering = newEnter;
    // Parents shared by the old and the new object stay hovered and get no event. Moving from a
    // button onto its label sends enter to the label only, and moving back sends exit to the label
    // only.
    GameObject* common = FindCommonRoot(data.PointerEnter(), newEnter);
    std::vector<Ref<GameObject>> leaving = ChainUpTo(data.PointerEnter(), common);
    std::vector<Ref<GameObject>> arriving = ChainUpTo(newEnter, common);
    for (const Ref<GameObject>& object : leaving) {
        if (GameObject* o = object.Get()) {
            ExecuteEvents::Execute<IPointerExitHandler>(o, data);
            data.RemoveHovered(*o);
        }
    }
    // Handlers of the exits above may have destroyed the new object, so it is read again through
    // its Ref.
    data.SetPointerEnter(entering.Get());
    for (const Ref<GameObject>& object : arriving) {
        if (GameObject* o = object.Get()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(o, data);
            data.AddHovered(*o);
        }
    }
}

// Keeps the selection when the press lands on the selected object or on a child whose nearest
// select handler it is; a press elsewhere, empty space included, clears it.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (selectHandler != _selected.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine
