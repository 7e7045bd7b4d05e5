/*
 * Moves a content rectangle inside a view by changing its anchored position. Drag and wheel
 * handlers place the content at once, while LateUpdate adds the spring, the glide and the
 * clamping, then notifies listeners. Edges come from CurrentBounds, the distance back to them from
 * CalculateOffset, and these moves are written through SetContentAnchoredPosition, which respects
 * the axis switches. During a drag LateUpdate also derives a speed from the content's movement,
 * which drives the glide once OnEndDrag clears the dragging flag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A spring towards `target` that arrives in about `smoothTime` seconds without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame is, so the spring
    // cannot blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the output has crossed the target from either side; snapping there and dropping
    // the speed prevents a swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// Dragging past an edge moves the content less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Keeps the sign of the overshoot and approaches the view size without reaching it: 100 past
    // the edge of a 100 wide view gives (1 - 1 / 1.55) * 100, about 35.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::Content() const {
    return _content.Get();
}
void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
}
RectTransform* ScrollRect::Viewport() const {
    return _viewport.Get();
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return RectTransform::Of(GetGameObject());
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    RectTransform& view = ViewRect();
    Bounds bounds{view.GetRect(), {}};
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        bounds.content = {bounds.view.Center().x, bounds.view.Center().y, 0.0f, 0.0f};
        return bounds;
    }
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    // The corners go from world space into the view's space, so scaled or rotated content is
    // measured by the upright box around it.
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector3 local = view.GetTransform().InverseTransformPoint(corner);
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        minY = std::min(minY, local.y);
        maxY = std::max(maxY, local.y);
    }
    // Content smaller than the view is treated as filling it, placed by its pivot.
    Vector2 centre{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
    Vector2 size{maxX - minX, maxY - minY};
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Axis(bounds.view.Size(), axis) - Axis(size, axis);
        if (excess > 0.0f) {
            // The pivot decides where the added size goes. With a view 100 wide, content from -30
            // to 30 and pivot 0, the excess of 40 moves the centre to 20, and the widened box
            // spans -30 to 70.
            Axis(centre, axis) -= excess * (Axis(pivot, axis) - 0.5f);
            Axis(size, axis) = Axis(bounds.view.Size(), axis);
        }
    }
    bounds.content = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    return bounds;
}

// The result is the correction that brings the content back: in a view from 0 to 100, a left edge
// that would land at 20 gives -20. CurrentBounds makes the content at least as large as the view,
// so an axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = bounds.content.Min() + delta, max = bounds.content.Max() + delta;
    if (_horizontal) {
        if (min.x > bounds.view.XMin())
            offset.x = bounds.view.XMin() - min.x;
        else if (max.x < bounds.view.XMax())
            offset.x = bounds.view.XMax() - max.x;
    }
    if (_vertical) {
        if (max.y < bounds.view.YMax())
            offset.y = bounds.view.YMax() - max.y;
        else if (min.y > bounds.view.YMin())
            offset.y = bounds.view.YMin() - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds b = CurrentBounds();
    float contentSize = Axis(b.content.Size(), axis), viewSize = Axis(b.view.Size(), axis);
    float contentMin = Axis(b.content.Min(), axis), viewMin = Axis(b.view.Min(), axis);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// Inverse of NormalizedOnAxis: with a view from 0 to 100 and content 300 wide, 0.25 asks for a
// left edge at 0 - 0.25 * 200 = -50. The value is not clamped, and a switched-off axis moves too.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    Bounds b = CurrentBounds();
    float hidden = Axis(b.content.Size(), axis) - Axis(b.view.Size(), axis);
    float wantedMin = Axis(b.view.Min(), axis) - value * hidden;
    float delta = wantedMin - Axis(b.content.Min(), axis);
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 position = content->AnchoredPosition();
    Axis(position, axis) += delta;
    content->SetAnchoredPosition(position);
    // A remaining glide would carry the content away from the position just set.
    Axis(_velocity, axis) = 0.0f;
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedOnAxis(position, 0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedOnAxis(position, 1);
}

std::optional<Vector2> ScrollRect::LocalCursor(const PointerEventData& eventData) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left) return;
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left || !IsActiveAndEnabled() || _content.Get() == nullptr)
        return;
    std::optional<Vector2> cursor = LocalCursor(eventData);
    if (!cursor) return;
    // OnDrag works from these two start values rather than from the last event, so the damping
    // past an edge is not applied to an already damped position.
    _pointerStartLocalCursor = *cursor;
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.Button() != PointerButton::Left || !IsActiveAndEnabled() ||
        _content.Get() == nullptr)
        return;
    std::optional<Vector2> cursor = LocalCursor(eventData);
    if (!cursor) return;
    Vector2 position = _contentStartPosition + (*cursor - _pointerStartLocalCursor);
    Bounds b = CurrentBounds();
    // The bounds belong to the current position, so the move is measured from there, not from the
    // start of the drag.
    Vector2 offset = CalculateOffset(b, position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // Adding the offset has put the content on the edge; subtracting its damped size lets it
        // stick out by that much.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || _content.Get() == nullptr) return;
    Vector2 delta = eventData.ScrollDelta();
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    // With one scrolling axis, the stronger wheel direction drives it: for vertical only, a delta
    // of (5, -1) becomes (0, 5).
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Makes a spring in the next LateUpdate three times slower, so it resists the wheel less.
    _scrolling = true;
    Vector2 current = _content->AnchoredPosition();
    Vector2 position = current + delta * _scrollSensitivity;
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(CurrentBounds(), position - current);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate with content notify the listeners even if nothing moved.
    _hasPrevious = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const float dt = Time::UnscaledDeltaTime();
    Bounds bounds = CurrentBounds();
    Vector2 offset = CalculateOffset(bounds, {});
    if (dt > 0.0f && !_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 current = content->AnchoredPosition();
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(_velocity, axis);
            if (_movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                Axis(position, axis) = SmoothDamp(
                    Axis(current, axis), Axis(current, axis) + Axis(offset, axis), speed, smoothTime, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
            } else if (_inertia) {
                // The power makes the slowdown independent of the frame rate: two steps of half a
                // second at 0.135 multiply to the same factor as one full second.
                speed *= std::pow(_decelerationRate, dt);
                // Ends the glide instead of letting it creep on below one unit per second.
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) position += CalculateOffset(bounds, position - current);
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0.0f) {
        // Blends in the measured speed by ten times the frame time, so a frame of 0.02 seconds
        // counts for 20 percent. It needs the position of the previous frame, so it must run
        // before that is overwritten below.
        Vector2 newVelocity = (content->AnchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::LerpUnclamped(_velocity, newVelocity, std::min(dt * 10.0f, 1.0f));
    }
    bounds = CurrentBounds();
    Vector2 position = content->AnchoredPosition();
    bool changed = !_hasPrevious || position != _previousPosition || bounds.view != _previousBounds.view ||
                   bounds.content != _previousBounds.content;
    _hasPrevious = true;
    // Stored before the listeners run, so a move made by a listener counts as a change in the next
    // frame.
    _previousPosition = position;
    _previousBounds = bounds;
    _scrolling = false;
    if (changed) _onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
