/*
 * Slides the strip to the start pivot on each enable, then raises the normal bar mode and puts the
 * strip at the end pivot.
 */
#include "ui/leveldots/RefresherDotProgression.h"

#include "core/events/EventsHolderCommon.h"
#include "engine/tween/Tweens.h"

void RefresherDotProgression::OnEnable() {
    engine::RectTransform* strip = _containerRefreshObject.Get();
    const engine::RectTransform* start = _startDotObjectPivot.Get();
    // Without either one no tween starts, so Refreshed and its switch to the normal bar do not
    // run.
    if (strip == nullptr || start == nullptr) return;
    // The tween may outlive this component, so the callback looks it up again through a Ref.
    const engine::Ref<RefresherDotProgression> self(this);
    engine::Tweens::Property(*strip, &engine::RectTransform::AnchoredPosition,
                             &engine::RectTransform::SetAnchoredPosition, start->OffsetMin(), _dotAnimation)
        .OnComplete([self] {
            if (RefresherDotProgression* alive = self.Get()) alive->Refreshed();
        });
}

void RefresherDotProgression::Refreshed() {
    EventsHolderCommon::NormalDotModeProgression();
    engine::RectTransform* strip = _containerRefreshObject.Get();
    const engine::RectTransform* end = _endDotObjectPivot.Get();
    if (strip != nullptr && end != nullptr) strip->SetAnchoredPosition(end->OffsetMin());
}
