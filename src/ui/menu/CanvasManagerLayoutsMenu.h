#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/canvases/CanvasManagerAbstract.h"
#include "ui/menu/LayoutsMenuSlider.h"

// The main menu's canvas: shown with the main view (which opens on the main page) and hidden with the game
// view; the five page events slide the pager to their page.
class CanvasManagerLayoutsMenu : public CanvasManagerAbstract {
public:
    struct Pages {
        engine::Ref<engine::GameObject> main;
        engine::Ref<engine::GameObject> settings;
        engine::Ref<engine::GameObject> lives;
        engine::Ref<engine::GameObject> map;
        engine::Ref<engine::GameObject> store;
        engine::Ref<engine::GameObject> teams;
    };

    CanvasManagerLayoutsMenu() = default;
    CanvasManagerLayoutsMenu(LayoutsMenuSlider* slider, engine::RectTransform* containerLayouts, Pages pages)
        : _slider(slider), _containerLayouts(containerLayouts), _pages(std::move(pages)) {}

    // The base, then the pager's initialisation.
    void Initialize() override;
    void SubscribeToEvents() override;
    // Widens the page strip for screens wider than the design and shows the map page at once.
    void OnEnable() override;

    void OpenLayoutMain();
    void OpenLayoutSettings();
    void OpenLayoutLives();
    void OpenLayoutMap();
    void OpenLayoutStore();
    void OpenLayoutTeams();

private:
    LayoutsMenuSlider& RequireSlider() const;
    void SlideTo(const engine::Ref<engine::GameObject>& page);
    void FitContainerToScreen();

    engine::Ref<LayoutsMenuSlider> _slider;
    engine::Ref<engine::RectTransform> _containerLayouts;
    Pages _pages;
    // The strip's width before any widening, so enabling again does not widen it twice.
    float _baseContainerWidth = -1.0f;
};
