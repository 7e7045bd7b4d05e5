/*
 * Moves a horizontal scroll view between page positions spread evenly over 0 to 1. Initialize
 * computes those positions, and the other methods index into them. A slide sets a target and a
 * fixed step, then a coroutine applies MakeScroll once per physics step until the target is
 * reached. _indexActivateLayout is the page being slid to, while _indexActiveLayout is the page
 * last arrived at; they differ while a slide runs. Drag events arriving through the event holder
 * are passed on to the scroll view.
 */
#include "ui/menu/LayoutsMenuSlider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/events/EventsHolderMenuLayouts.h"
#include "engine/scene/Transform.h"

namespace {

// Positions compared to four decimals, halves to the even neighbour.
long long Rounded(float position) {
    // 0.24996 and 0.25004 both give 2500 and count as the same position, so a tiny float
    // difference cannot keep a slide running.
    return std::llrint(static_cast<double>(position) * 10000.0);
}

}  // namespace

// A slide time outside (0, 1] becomes 1, which makes a slide cover its whole distance in a single
// step.
LayoutsMenuSlider::LayoutsMenuSlider(engine::ScrollRect* scrollRect, engine::EventTrigger* eventTrigger,
                                     engine::GameObject* layoutsContainer, float slideTime,
                                     int percentSlideToTransition)
    : _scrollRect(scrollRect),
      _eventTrigger(eventTrigger),
      _layoutsContainer(layoutsContainer),
      // A step of nothing would never arrive.
      _slideTime(slideTime > 0.0f && slideTime <= 1.0f ? slideTime : 1.0f),
      _percentSlideToTransition(percentSlideToTransition) {}

void LayoutsMenuSlider::Initialize() {
    if (!_subscribed) {
        _subscribed = true;
        using M = EventsHolderMenuLayouts;
        M::OnBeginDragLayouts.Subscribe(this, &LayoutsMenuSlider::BeginDragLayouts);
        M::OnDragLayouts.Subscribe(this, &LayoutsMenuSlider::DragLayouts);
        M::OnEndDragLayouts.Subscribe(this, &LayoutsMenuSlider::EndDragLayouts);
    }
    engine::GameObject* container = _layoutsContainer.Get();
    if (container == nullptr)
        throw std::logic_error("The pager on \"" + GetGameObject().Name() + "\" has no layouts container");
    const auto count = static_cast<int>(container->GetTransform().ChildCount());
    // A single page has nowhere to go: its position is 0 either way.
    _biasLayoutScrolling = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
    _layoutsScrollingPositions.clear();
    for (int i = 0; i < count; ++i) _layoutsScrollingPositions.push_back(_biasLayoutScrolling * i);
}

// The events hold handlers bound to this object, so they are removed before it goes away.
void LayoutsMenuSlider::OnDestroy() {
    if (!_subscribed) return;
    using M = EventsHolderMenuLayouts;
    M::OnBeginDragLayouts.Unsubscribe(this, &LayoutsMenuSlider::BeginDragLayouts);
    M::OnDragLayouts.Unsubscribe(this, &LayoutsMenuSlider::DragLayouts);
    M::OnEndDragLayouts.Unsubscribe(this, &LayoutsMenuSlider::EndDragLayouts);
}

engine::ScrollRect& LayoutsMenuSlider::RequireScrollRect() const {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr)
        throw std::logic_error("The pager on \"" + GetGameObject().Name() + "\" has no scroll view");
    return *scroll;
}

float LayoutsMenuSlider::CurrentPosition() const {
    return RequireScrollRect().HorizontalNormalizedPosition();
}

// With five pages, -1 becomes 0 and 7 becomes 4. An empty list also gives 0, which is not a valid
// index there, so callers test for emptiness before they read a position.
int LayoutsMenuSlider::ClampIndex(int index) const {
    if (_layoutsScrollingPositions.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(_layoutsScrollingPositions.size()) - 1);
}

// Both indexes are set together because no slide runs to bring them into line.
void LayoutsMenuSlider::SetStartPosition(int index) {
    index = ClampIndex(index);
    _indexActiveLayout = index;
    _indexActivateLayout = index;
    _startPosition = _layoutsScrollingPositions.empty() ? 0.0f : _layoutsScrollingPositions[index];
    RequireScrollRect().SetHorizontalNormalizedPosition(_startPosition);
}

// Chooses the page after a drag by the distance from the active page, in percent of one page. With
// five pages, page 2 at 0.5 and a limit of 20, a release at 0.56 is 24 percent away and turns to
// page 3, while 0.54 is 16 percent and slides back to page 2.
void LayoutsMenuSlider::TouchScrollEnded() {
    if (_layoutsScrollingPositions.empty()) return;
    RequireScrollRect().StopMovement();
    const float active = _layoutsScrollingPositions[ClampIndex(_indexActiveLayout)];
    const float current = CurrentPosition();
    int target = _indexActiveLayout;
    if (std::abs(active - current) * 100.0f / _biasLayoutScrolling >
        static_cast<float>(_percentSlideToTransition))
        target += active < current ? 1 : -1;
    SlideToLayout(target);
    // Uses the index clamped by SlideToLayout, since target can be -1 or one past the last page
    // after a drag at either end. The event is raised when the slide starts, not when it arrives.
    EventsHolderMenuLayouts::OpenedLayoutByIndex(_indexActivateLayout);
}

void LayoutsMenuSlider::SlideToLayout(int index) {
    if (_layoutsScrollingPositions.empty()) return;
    _indexActivateLayout = ClampIndex(index);
    // Lets UpdatedScrollPosition publish positions for the length of the slide; Slide switches it
    // off on arrival.
    _positionUpdateAccess = true;
    const float target = _layoutsScrollingPositions[_indexActivateLayout];
    const float current = CurrentPosition();
    // Left stands for a growing position and Right for a falling one. When the position already
    // equals the target the old direction stays, which does no harm because the step is then 0.
    if (current != target)
        _scrollDirection = current < target ? ScrollDirections::Left : ScrollDirections::Right;
    // Fixed once per slide, so the motion is linear: from 0 to 0.5 with a slide time of 0.2 each
    // step is 0.1, and five steps arrive.
    _slideSpeed = std::abs(current - target) * _slideTime;
    _positionActivateLayout = target;
    // One chain of steps: a new slide replaces the running one.
    StopCoroutine(_slide);
    _slide = StartCoroutine(Slide());
}

// The max and min stop the last step at the target. They rely on _scrollDirection matching the
// side the target is on; with the wrong direction the position would jump to the target at once.
void LayoutsMenuSlider::MakeScroll() {
    const float current = CurrentPosition();
    const float next = _scrollDirection == ScrollDirections::Right
                           ? std::max(current - _slideSpeed, _positionActivateLayout)
                           : std::min(current + _slideSpeed, _positionActivateLayout);
    RequireScrollRect().SetHorizontalNormalizedPosition(next);
}

engine::Routine LayoutsMenuSlider::Slide() {
    for (;;) {
        MakeScroll();
        co_await engine::WaitForFixedUpdate();
        // The position is read back from the scroll view after the physics step, so the test sees
        // where the view really is. Only here does the target page become the active one.
        if (Rounded(CurrentPosition()) == Rounded(_positionActivateLayout)) {
            _positionUpdateAccess = false;
            _indexActiveLayout = _indexActivateLayout;
            co_return;
        }
    }
}

// The offset is 0 on the start page and 1 from one page away onwards. With a start of 0.5 and a
// bias of 0.25, position 0.6 gives 0.4. It is sent on each call, whereas the slider position is
// sent only while access is on.
void LayoutsMenuSlider::UpdatedScrollPosition(engine::Vector2 position) {
    if (_positionUpdateAccess) EventsHolderMenuLayouts::UpdatedSliderPosition(position.x);
    const float distance = std::abs(position.x - _startPosition);
    const float offset = distance < _biasLayoutScrolling ? distance / _biasLayoutScrolling : 1.0f;
    EventsHolderMenuLayouts::OffsetMainLayout(offset);
}

void LayoutsMenuSlider::SetHorizontalNormalPosition(float position) {
    RequireScrollRect().SetHorizontalNormalizedPosition(position);
}

// Begin and end go to both the scroll view and the event trigger, but the moves in between go to
// the scroll view alone. Unset targets are skipped here, not thrown on.
void LayoutsMenuSlider::BeginDragLayouts(engine::PointerEventData* eventData) {
    if (eventData == nullptr) return;
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnBeginDrag(*eventData);
    if (engine::EventTrigger* trigger = _eventTrigger.Get()) trigger->OnBeginDrag(*eventData);
}

void LayoutsMenuSlider::DragLayouts(engine::PointerEventData* eventData) {
    if (eventData == nullptr) return;
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnDrag(*eventData);
}

void LayoutsMenuSlider::EndDragLayouts(engine::PointerEventData* eventData) {
    if (eventData == nullptr) return;
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnEndDrag(*eventData);
    if (engine::EventTrigger* trigger = _eventTrigger.Get()) trigger->OnEndDrag(*eventData);
}
