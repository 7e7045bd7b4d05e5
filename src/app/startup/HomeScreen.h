#pragma once

#include "app/screen/ResizeToMobileRatio.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/elements/CanvasElementAbstract.h"

// The home screen of the main view: shown with the main view and hidden with the game view. Its background
// scrolls in parallax with the main menu's layout slider (until the background turns out narrower than the
// canvas), and its blur follows how far the main layout is hidden.
class HomeScreen final : public CanvasElementAbstract {
public:
    struct Parts {
        engine::Ref<engine::ScrollRect> scrollRect;
        engine::Ref<ResizeToMobileRatio> resize;
        engine::Ref<engine::CanvasGroup> blur;
    };

    HomeScreen() = default;
    explicit HomeScreen(Parts parts) : _parts(std::move(parts)) {}

    // Enable on the main view's initialisation, Disable on the game view's, for the whole run.
    void SubscribeToEvents() override;
    // The slider, the layout offset and the background's sizing, while enabled.
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void CheckStateParalax();
    void UpdateSliderPosition(float positionX);
    void UpdateAlphaChanelForBlurImage(float percent);

    bool Paralax() const { return _paralax; }

private:
    Parts _parts;
    bool _paralax = true;
};
