/*
 * Assembles the main menu's canvas: a strip of five pages inside a horizontal pager, with the top
 * panels and the bottom bar added after it. BuildMainMenu first has BuildPager create the strip,
 * fill the pages and bind drags to a LayoutsMenuSlider, then hands slider, strip and page list to
 * the canvas manager. The settings switches and the pager's drag listeners hold weak references to
 * their components, which they check before each call.
 */
#include <array>
#include <string>

#include "content/screens/MainMenuParts.h"
#include "content/screens/MainMenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "ui/menu/CanvasManagerLayoutsMenu.h"
#include "ui/menu/LayoutsMenuSlider.h"
#include "ui/menu/StoreScrollManager.h"
#include "ui/menu/ToggleSettingsMusicManager.h"
#include "ui/menu/ToggleSettingsSoundManager.h"
#include "ui/store/StoreOffline.h"

namespace content {

namespace {

using menu::AddLabel;

constexpr int MenuSortingOrder = 5;
// Sets both the strip's width and the share of it that a page takes, so it must equal the number
// of AddPage calls in BuildPager.
constexpr int PageCount = 5;
// Five pages of this width make a strip of 5400 units.
constexpr float PageWidth = 1080.0f;
constexpr float SlideTime = 0.2f;
constexpr int PercentSlideToTransition = 20;

// Page i of the strip: a fifth of the container, side by side.
engine::Transform& AddPage(engine::Transform& container, int index, const std::string& name,
                           const std::string& title) {
    // For index 2 the page spans 0.4 to 0.6 of the strip, which is 2160 to 3240 of its 5400 units.
    const float left = static_cast<float>(index) / PageCount;
    const float right = static_cast<float>(index + 1) / PageCount;
    // The zero size adds nothing to the anchors, so the page fills its fifth exactly and follows
    // the strip's size.
    engine::RectTransform& page = engine::UIBuilder::CreateElement(
        container, name, {{left, 0.0f}, {right, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 0.0f}});
    if (!title.empty())
        AddLabel(page.GetTransform(), "Title", title,
                 engine::Placement::At({0.0f, -330.0f}, {900.0f, 140.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}), 96.0f,
                 true);
    return page.GetTransform();
}

// A labelled switch bound to its settings component.
template <class Manager>
void AddSwitch(engine::Transform& page, const std::string& name, const std::string& text, float y) {
    engine::RectTransform& row =
        engine::UIBuilder::CreateElement(page, name, engine::Placement::At({0.0f, y}, {760.0f, 140.0f}));
    menu::AddImage(row.GetTransform(), "Back", engine::Placement::Stretch(), menu::PanelColor);
    AddLabel(row.GetTransform(), "Label", text, engine::Placement::At({-120.0f, 0.0f}, {460.0f, 100.0f}),
             56.0f);
    engine::ToggleDef def;
    def.name = "Toggle";
    def.placement = engine::Placement::At({250.0f, 0.0f}, {110.0f, 110.0f});
    // The switch starts on, and no listener exists yet, so this starting value is not saved as if
    // the player had chosen it.
    def.isOn = true;
    engine::Toggle& toggle = engine::UIBuilder::CreateToggle(row.GetTransform(), def);
    // The manager is attached before the listener is added, so whatever it does to the toggle
    // while being created does not reach SaveState.
    auto& manager = toggle.GetGameObject().AddComponent<Manager>(&toggle);
    const engine::Ref<Manager> ref(&manager);
    // The new value is ignored because the manager holds the toggle itself. The weak reference
    // makes a late change harmless once the manager is gone.
    toggle.OnValueChanged().AddListener([ref](bool) {
        if (Manager* alive = ref.Get()) alive->SaveState();
    });
}

// Rows are 140 high, so centres at 200 and 0 leave a gap of 60 between them. A further switch
// would go at -200.
void BuildSettingsPage(engine::Transform& page) {
    AddSwitch<ToggleSettingsMusicManager>(page, "Switch Music", "Music", 200.0f);
    AddSwitch<ToggleSettingsSoundManager>(page, "Switch Sounds", "Sounds", 0.0f);
}

void BuildLivesPage(engine::Transform& page) {
    AddLabel(
        page, "Text",
        "A life is spent on every level you start and comes back when you win.\n\nLives refill one by one "
        "while you wait.",
        engine::Placement::At({0.0f, 0.0f}, {860.0f, 600.0f}), 52.0f);
}

// The store's offers in a vertical list whose sideways drags turn the page.
void BuildStorePage(engine::Transform& page) {
    engine::ScrollViewDef def;
    def.name = "Offers";
    def.placement = engine::Placement::At({0.0f, -60.0f}, {860.0f, 1100.0f});
    // The list scrolls on the vertical axis only, leaving the horizontal one to the pager around
    // it.
    def.horizontal = false;
    def.vertical = true;
    def.spacing = 24.0f;
    engine::ScrollRect& list = engine::UIBuilder::CreateScrollView(page, def);
    list.SetInertia(false);
    list.GetGameObject().AddComponent<StoreScrollManager>(&list);
    // The prices are the store's own constants, so the labels follow any change to them. The count
    // must match the rows written: a larger one would leave entries with a null name, which cannot
    // become a string.
    const std::array<std::pair<const char*, int>, 7> offers{
        {{"Row boosters", StoreOffline::PriceBoostersLine},
         {"Cross boosters", StoreOffline::PriceBoostersCross},
         {"Mines", StoreOffline::PriceBoostersMine},
         {"Pistol", StoreOffline::PricePowerUpsPistole},
         {"Rockets", StoreOffline::PricePowerUpsRockets},
         {"Fan", StoreOffline::PricePowerUpsFan},
         {"All lives", StoreOffline::PriceLives}}};
    engine::Transform& content = list.Content()->GetTransform();
    for (const auto& [what, price] : offers) {
        // Each row is given a size but no position of its own, so its place comes from the list
        // and its spacing of 24.
        engine::Image& row =
            menu::AddImage(content, what, engine::Placement::At({}, {820.0f, 160.0f}), menu::PanelColor);
        // The name covers -380 to 60 and the price 80 to 380, so a text that stays in its box does
        // not meet the other one, and both fit the row's 820 units.
        AddLabel(row.GetTransform(), "Name", what, engine::Placement::At({-160.0f, 0.0f}, {440.0f, 100.0f}),
                 52.0f);
        AddLabel(row.GetTransform(), "Price", std::to_string(price) + " coins",
                 engine::Placement::At({230.0f, 0.0f}, {300.0f, 100.0f}), 48.0f);
    }
}

void BuildTeamsPage(engine::Transform& page) {
    AddLabel(page, "Text", "Teams are coming soon!", engine::Placement::At({0.0f, 0.0f}, {860.0f, 300.0f}),
             56.0f);
}

// The pager over the page strip, with its drag relay bound to the slider.
LayoutsMenuSlider& BuildPager(engine::Transform& canvas, CanvasManagerLayoutsMenu::Pages& pages,
                              engine::RectTransform*& containerOut) {
    // Transparent but a raycast target, so a drag anywhere on the page reaches the pager.
    engine::Image& pager =
        menu::AddImage(canvas, "Pager", engine::Placement::Stretch(), engine::Color::Clear(), nullptr, true);
    engine::GameObject& pagerObject = pager.GetGameObject();
    auto& scroll = pagerObject.AddComponent<engine::ScrollRect>();
    // Anchored and pivoted on the pager's left edge and stretched to its height, so the strip
    // extends to the right and position 0 shows page 0.
    engine::RectTransform& container = engine::UIBuilder::CreateElement(
        pager.GetTransform(), "Layouts Container",
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {PageWidth * PageCount, 0.0f}});
    scroll.SetContent(&container);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    // Clamping stops the strip at its first and last page instead of letting it be pulled past
    // them.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);

    engine::Transform& strip = container.GetTransform();
    // The index decides the place from left to right, which puts the map in the middle with two
    // pages on either side.
    engine::Transform& settings = AddPage(strip, 0, "Page Settings", "Settings");
    engine::Transform& lives = AddPage(strip, 1, "Page Lives", "Lives");
    engine::Transform& map = AddPage(strip, 2, "Page Map", "");
    engine::Transform& store = AddPage(strip, 3, "Page Store", "Store");
    engine::Transform& teams = AddPage(strip, 4, "Page Teams", "Teams");
    BuildSettingsPage(settings);
    BuildLivesPage(lives);
    BuildLevelDots(map);
    BuildStorePage(store);
    BuildTeamsPage(teams);
    // Six entries for five pages: the map stands in front and again at its own place, while
    // entries 1 to 5 follow the strip's order. A change to the order above has to be repeated
    // here.
    pages = {&map.GetGameObject(), &settings.GetGameObject(), &lives.GetGameObject(),
             &map.GetGameObject(), &store.GetGameObject(),    &teams.GetGameObject()};
    containerOut = &container;

    auto& trigger = pagerObject.AddComponent<engine::EventTrigger>();
    // The slider receives the scroll, the trigger and the strip, so these must exist before it
    // does.
    auto& slider = pagerObject.AddComponent<LayoutsMenuSlider>(&scroll, &trigger, &container.GetGameObject(),
                                                               SlideTime, PercentSlideToTransition);
    const engine::Ref<LayoutsMenuSlider> ref(&slider);
    // The start and the end of a drag are both passed on, giving the slider a matching pair around
    // each finished gesture.
    trigger.EntryFor(engine::EventTriggerType::BeginDrag).AddListener([ref](engine::PointerEventData&) {
        if (LayoutsMenuSlider* alive = ref.Get()) alive->TouchScrollStarted();
    });
    trigger.EntryFor(engine::EventTriggerType::EndDrag).AddListener([ref](engine::PointerEventData&) {
        if (LayoutsMenuSlider* alive = ref.Get()) alive->TouchScrollEnded();
    });
    scroll.OnValueChanged().AddListener(slider, &LayoutsMenuSlider::UpdatedScrollPosition);
    return slider;
}

}  // namespace

CanvasManagerLayoutsMenu& BuildMainMenu(engine::Transform& container) {
    engine::Canvas& canvas = screens::BuildScreenCanvas(container, "Canvas Layouts Menu", MenuSortingOrder);
    // The canvas starts disabled, so the menu does not show while it is being put together or
    // before something enables it.
    canvas.SetEnabled(false);
    CanvasManagerLayoutsMenu::Pages pages;
    engine::RectTransform* strip = nullptr;
    // Must run before the manager is created, since it fills both the page list and the strip
    // pointer. It also comes before the panels and the bar because the pager covers the whole
    // canvas and takes touches; the later siblings then lie above it.
    LayoutsMenuSlider& slider = BuildPager(canvas.GetTransform(), pages, strip);
    BuildMainMenuTopPanels(canvas.GetTransform());
    BuildMainMenuBar(canvas.GetTransform());
    // The page list is moved into the manager and must not be read afterwards.
    auto& manager =
        canvas.GetGameObject().AddComponent<CanvasManagerLayoutsMenu>(&slider, strip, std::move(pages));
    manager.SetCanvas(&canvas);
    return manager;
}

}  // namespace content
