/*
 * Turns scene and menu events into calls on the pager. The page Refs are used only to look up
 * sibling indexes, and those indexes are what the pager understands, so the referenced objects
 * have to be the pages under the container the pager counts. Initialize has to run before the
 * canvas is enabled, because the pager computes its page positions there and OnEnable already
 * places one of them.
 */
#include "ui/menu/CanvasManagerLayoutsMenu.h"

#include <stdexcept>

#include "core/events/EventsHolderMenuLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace {

// The design screen: 1080 x 1920.
constexpr float DesignWidth = 1080.0f;
constexpr float DesignHeight = 1920.0f;

}  // namespace

// Throws std::logic_error through RequireSlider when no pager is set, so a badly wired canvas
// fails at start-up and not at the first page change.
void CanvasManagerLayoutsMenu::Initialize() {
    CanvasManagerAbstract::Initialize();
    RequireSlider().Initialize();
}

void CanvasManagerLayoutsMenu::SubscribeToEvents() {
    using S = SceneSwitcherEventHolder;
    S::OnInitializedSceneMain.Subscribe(this, &CanvasManagerLayoutsMenu::EnableCanvas);
    S::OnInitializedSceneMain.Subscribe(this, &CanvasManagerLayoutsMenu::OpenLayoutMain);
    S::OnInitializedSceneGame.Subscribe(this, &CanvasManagerLayoutsMenu::DisableCanvas);
    using M = EventsHolderMenuLayouts;
    M::OnOpenLayoutSettings.Subscribe(this, &CanvasManagerLayoutsMenu::OpenLayoutSettings);
    M::OnOpenLayoutLives.Subscribe(this, &CanvasManagerLayoutsMenu::OpenLayoutLives);
    M::OnOpenLayoutMap.Subscribe(this, &CanvasManagerLayoutsMenu::OpenLayoutMap);
    M::OnOpenLayoutStore.Subscribe(this, &CanvasManagerLayoutsMenu::OpenLayoutStore);
    M::OnOpenLayoutTeams.Subscribe(this, &CanvasManagerLayoutsMenu::OpenLayoutTeams);
}

// The strip is resized before the start position is set, so the map page is placed on a strip that
// already has its final width. Without a map page the pager stays where it is.
void CanvasManagerLayoutsMenu::OnEnable() {
    FitContainerToScreen();
    if (engine::GameObject* map = _pages.map.Get())
        RequireSlider().SetStartPosition(map->GetTransform().GetSiblingIndex());
}

// Compares the pager's width with the width the design would have at the same height. For a pager
// of 2160 x 2880 the design width is 2880 / 1920 * 1080 = 1620, so k is 1.33 and a base width of
// 3000 becomes 4000. With k at or below 1 the strip is not touched.
void CanvasManagerLayoutsMenu::FitContainerToScreen() {
    engine::RectTransform* container = _containerLayouts.Get();
    engine::ScrollRect* scroll = RequireSlider().ScrollRect();
    if (container == nullptr || scroll == nullptr) return;
    auto* pager = scroll->GetGameObject().GetComponent<engine::RectTransform>();
    if (pager == nullptr) return;
    // The canvas may not have been laid out yet when it is enabled: size it to the screen first, or the
    // pager reads its unresolved size and the strip comes out too wide.
    if (auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>(true))
        canvas->RootCanvas().UpdateRootRect();
    const engine::Vector2 size = pager->Size();
    // The height is a divisor in the next step, so a pager without a resolved height ends the
    // fitting here.
    if (size.y <= 0.0f) return;
    const float k = size.x / (size.y / DesignHeight * DesignWidth);
    if (_baseContainerWidth < 0.0f) _baseContainerWidth = container->SizeDelta().x;
    if (k > 1.0f) container->SetSizeDelta({k * _baseContainerWidth, 0.0f});
}

LayoutsMenuSlider& CanvasManagerLayoutsMenu::RequireSlider() const {
    LayoutsMenuSlider* slider = _slider.Get();
    if (slider == nullptr)
        throw std::logic_error("The menu canvas on \"" + GetGameObject().Name() + "\" has no pager");
    return *slider;
}

// An unset page is ignored without an error, but a set page with no pager throws.
void CanvasManagerLayoutsMenu::SlideTo(const engine::Ref<engine::GameObject>& page) {
    if (engine::GameObject* found = page.Get())
        RequireSlider().SlideToLayout(found->GetTransform().GetSiblingIndex());
}

void CanvasManagerLayoutsMenu::OpenLayoutMain() {
    SlideTo(_pages.main);
}

void CanvasManagerLayoutsMenu::OpenLayoutSettings() {
    SlideTo(_pages.settings);
}

void CanvasManagerLayoutsMenu::OpenLayoutLives() {
    SlideTo(_pages.lives);
}

void CanvasManagerLayoutsMenu::OpenLayoutMap() {
    SlideTo(_pages.map);
}

void CanvasManagerLayoutsMenu::OpenLayoutStore() {
    SlideTo(_pages.store);
}

void CanvasManagerLayoutsMenu::OpenLayoutTeams() {
    SlideTo(_pages.teams);
}
