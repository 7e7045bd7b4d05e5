#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"

// The main menu's pager: a horizontal scroll view over the pages, which are the children of the layouts
// container in page order. A released drag turns at most one page; a slide covers equal steps of its initial
// distance, one per physics step, and ends exactly on the page's position.
class LayoutsMenuSlider : public engine::Component {
public:
    enum class ScrollDirections { Left = 0, Right = 1 };

    LayoutsMenuSlider() = default;
    // slideTime: the share of the starting distance covered per step (taken into (0, 1]);
    // percentSlideToTransition: how far, in percent of a page, a drag must move to turn the page.
    LayoutsMenuSlider(engine::ScrollRect* scrollRect, engine::EventTrigger* eventTrigger,
                      engine::GameObject* layoutsContainer, float slideTime, int percentSlideToTransition);

    // Once, from the menu canvas: the drag relays of the inner lists, the page positions.
    void Initialize();
    void OnDestroy() override;

    // The page is shown at once and becomes the start page of the main-page offset.
    void SetStartPosition(int index);
    // Bound to the pager's pointer relay and scroll view.
    void TouchScrollStarted() { _positionUpdateAccess = true; }
    void PositionUpdateAccessOn() { _positionUpdateAccess = true; }
    void PositionUpdateAccessOff() { _positionUpdateAccess = false; }
    void TouchScrollEnded();
    void UpdatedScrollPosition(engine::Vector2 position);
    void SetHorizontalNormalPosition(float position);

    // Starts sliding to the page (a page outside the list is replaced by the nearest one); a slide already
    // running takes the new target.
    void SlideToLayout(int index);

    int IndexActiveLayout() const { return _indexActiveLayout; }
    int IndexActivateLayout() const { return _indexActivateLayout; }
    bool PositionUpdateAccess() const { return _positionUpdateAccess; }
    float BiasLayoutScrolling() const { return _biasLayoutScrolling; }
    const std::vector<float>& LayoutsScrollingPositions() const { return _layoutsScrollingPositions; }
    ScrollDirections ScrollDirection() const { return _scrollDirection; }
    float StartPosition() const { return _startPosition; }
    engine::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }

private:
    engine::ScrollRect& RequireScrollRect() const;
    float CurrentPosition() const;
    int ClampIndex(int index) const;
    // One step towards the target, not past it.
    void MakeScroll();
    engine::Routine Slide();

    void BeginDragLayouts(engine::PointerEventData* eventData);
    void DragLayouts(engine::PointerEventData* eventData);
    void EndDragLayouts(engine::PointerEventData* eventData);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::EventTrigger> _eventTrigger;
    engine::Ref<engine::GameObject> _layoutsContainer;
    float _slideTime = 0.2f;
    int _percentSlideToTransition = 20;

    float _biasLayoutScrolling = 1.0f;
    std::vector<float> _layoutsScrollingPositions;
    ScrollDirections _scrollDirection = ScrollDirections::Left;
    int _indexActiveLayout = 0;
    int _indexActivateLayout = 0;
    float _slideSpeed = 0.0f;
    float _positionActivateLayout = 0.0f;
    float _startPosition = 0.0f;
    bool _positionUpdateAccess = false;
    bool _subscribed = false;
    engine::RoutineHandle _slide;
};
