/*
 * Listens in two layers: the view events switch the element on and off and stay subscribed, while
 * the slider, offset and resize events are held only while it is enabled. Their handlers pass the
 * values on to the scroll rect and the blur group, and each part may be absent.
 */
#include "app/startup/HomeScreen.h"

#include "core/events/EventsHolderMenuLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"

void HomeScreen::SubscribeToEvents() {
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this, &HomeScreen::Enable);
    SceneSwitcherEventHolder::OnInitializedSceneGame.Subscribe(this, &HomeScreen::Disable);
}

void HomeScreen::SubscribeToEventsAfterEnable() {
    if (ResizeToMobileRatio* resize = _parts.resize.Get()) {
        resize->OnResized.Subscribe(this, &HomeScreen::CheckStateParalax);
    }
    EventsHolderMenuLayouts::OnUpdatedSliderPosition.Subscribe(this, &HomeScreen::UpdateSliderPosition);
    EventsHolderMenuLayouts::OnOffsetMainLayout.Subscribe(this, &HomeScreen::UpdateAlphaChanelForBlurImage);
}

// Must mirror SubscribeToEventsAfterEnable: a handler added there and not removed here would keep
// running while the screen is hidden.
void HomeScreen::UnsubscribeFromEventsBeforeDisable() {
    if (ResizeToMobileRatio* resize = _parts.resize.Get()) {
        resize->OnResized.Unsubscribe(this, &HomeScreen::CheckStateParalax);
    }
    EventsHolderMenuLayouts::OnUpdatedSliderPosition.Unsubscribe(this, &HomeScreen::UpdateSliderPosition);
    EventsHolderMenuLayouts::OnOffsetMainLayout.Unsubscribe(this, &HomeScreen::UpdateAlphaChanelForBlurImage);
}

// One-way switch: a coefficient of 1.2 turns the parallax off, 1.0 leaves it as it was, and a
// later smaller value does not turn it on again.
void HomeScreen::CheckStateParalax() {
    const ResizeToMobileRatio* resize = _parts.resize.Get();
    if (resize != nullptr && resize->CoefficientCanvasWidth() > 1.0f) _paralax = false;
}

void HomeScreen::UpdateSliderPosition(float positionX) {
    if (!_paralax) return;
    if (engine::ScrollRect* scrollRect = _parts.scrollRect.Get()) {
        scrollRect->SetHorizontalNormalizedPosition(positionX);
    }
}

// The value becomes the alpha unscaled, so half is 0.5 and not 50.
void HomeScreen::UpdateAlphaChanelForBlurImage(float percent) {
    if (engine::CanvasGroup* blur = _parts.blur.Get()) blur->SetAlpha(percent);
}
