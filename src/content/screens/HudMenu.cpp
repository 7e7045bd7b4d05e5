/*
 * Builds the layers of the panels' canvas and the in-game settings menu. BuildHudScreens creates
 * four full-size places with the dimmer in the middle, then puts the game panel and the menu in
 * the common bottom place, behind the dimmer. Creation order decides what is in front, so these
 * calls cannot be reordered freely. BuildMenuGame assembles the window from an animator, two
 * switches made by the AddSwitch template and a leave button, and connects them to the components
 * that use them.
 */
#include "content/screens/HudAnimations.h"
#include "content/screens/HudParts.h"
#include "content/screens/HudScreens.h"
#include "content/screens/LayoutAnimations.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "play/FieldTapPassThrough.h"
#include "ui/canvases/CanvasManagerPanels.h"
#include "ui/hud/MenuGame.h"
#include "ui/hud/PanelGameSceneMenuButtonLeave.h"
#include "ui/hud/PanelGameSceneMenuButtonMusic.h"
#include "ui/hud/PanelGameSceneMenuButtonSounds.h"
#include "ui/hud/PanelMenuSceneGameControllerAnimation.h"
#include "ui/hud/PanelMenuSceneGameHiddenBlocks.h"
#include "ui/panels/PanelBackgroundAlpha.h"
#include "ui/panels/PanelParentPlaceCommonBottom.h"
#include "ui/panels/PanelParentPlaceCommonTop.h"
#include "ui/panels/PanelParentPlaceMainBottom.h"
#include "ui/panels/PanelParentPlaceMainTop.h"
#include "ui/popups/BackLayoutWinEvent.h"
#include "ui/widgets/StatesToggleManager.h"

namespace content {

namespace {

using engine::Placement;
using namespace hud;

// The last value is the dimmer's own opacity; AddDimmer hides the object through its CanvasGroup
// alpha instead, so this stays at 0.55.
constexpr engine::Color DimmerColor{0.0f, 0.04f, 0.1f, 0.55f};

// Makes an empty element over the whole canvas and marks it with a Place component, whose type
// tells the places apart. The returned transform is the parent for panels built into it.
template <class Place>
engine::Transform& AddPlace(engine::Transform& canvas, const std::string& name) {
    engine::GameObject& place = AddElement(canvas, name, Placement::Stretch());
    place.AddComponent<Place>();
    return place.GetTransform();
}

// The panels' dimmer between the common and the main places: taps on it reach the panel in front, and, while
// a power-up is armed (the field is lifted in front of the dimmer), the field.
void AddDimmer(engine::Transform& canvas) {
    engine::Button& area = screens::AddTapArea(canvas, "Panels Dimmer", DimmerColor);
    engine::GameObject& object = area.GetGameObject();
    using State = TouchSystemPlayableObject::TouchState;
    object.AddComponent<FieldTapPassThrough>(FieldTapPassThrough{State::Pistol, State::Rockets, State::Fan});
    object.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    // PanelBackgroundAlpha takes the animator's address, so the animator has to be added first;
    // the button's click goes to that same component.
    auto& animator = object.AddComponent<engine::Animator>(DimmerShowHideController());
    auto& dimmer = object.AddComponent<PanelBackgroundAlpha>(&animator);
    area.OnClick().AddListener(dimmer, &PanelBackgroundAlpha::Click);
}

// A switch of the menu: a toggle whose looks ("Off", "On") the switch element shows.
template <class Switch>
void AddSwitch(engine::Transform& window, const std::string& name, float y) {
    // `name` serves as both the element's name and the visible label, so changing one changes the
    // other. Switch must offer SetToggle and SetStatesToggleManager.
    engine::GameObject& row = AddElement(window, name, Placement::At({0.0f, y}, {560.0f, 120.0f}));
    screens::AddText(row.GetTransform(), "Label", name, Placement::At({-120.0f, 0.0f}, {300.0f, 100.0f}),
                     52.0f);
    engine::ToggleDef def;
    def.name = "Toggle";
    def.placement = Placement::At({170.0f, 0.0f}, {110.0f, 110.0f});
    engine::Toggle& toggle = engine::UIBuilder::CreateToggle(row.GetTransform(), def);
    engine::GameObject& off = screens::AddText(row.GetTransform(), "Off", "off",
                                               Placement::At({260.0f, 0.0f}, {80.0f, 60.0f}), 36.0f)
                                  .GetGameObject();
    // The same spot and size as "Off": the words overlap, so only one of them may be visible at a
    // time.
    engine::GameObject& on =
        screens::AddText(row.GetTransform(), "On", "on", Placement::At({260.0f, 0.0f}, {80.0f, 60.0f}), 36.0f)
            .GetGameObject();
    auto& looks = row.AddComponent<StatesToggleManager>();
    // The off look goes first. Both arguments have the same type, so the compiler would not notice
    // a swap.
    looks.SetStates(&off, &on);
    auto& element = row.AddComponent<Switch>();
    element.SetToggle(&toggle);
    element.SetStatesToggleManager(&looks);
}

}  // namespace

MenuGame& BuildMenuGame(engine::Transform& parent) {
    // The outer element carries MenuGame while the fading parts sit on the window below it, so
    // switching the window off leaves the MenuGame object active.
    engine::GameObject& menu = AddElement(parent, "Menu Game", Placement::Stretch());
    // The window exists only while the menu is open: it fades in on show and switches itself off at the end
    // of its hide clip.
    engine::Image& window =
        AddBox(menu.GetTransform(), "Menu Window", Placement::At({}, {720.0f, 620.0f}), screens::WindowColor);
    engine::GameObject& block = window.GetGameObject();
    block.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    auto& animator = block.AddComponent<engine::Animator>(MenuBlockShowHideController());
    block.AddComponent<PanelMenuSceneGameHiddenBlocks>(&animator);
    block.AddComponent<PanelMenuSceneGameControllerAnimation>(&animator);
    engine::Transform& t = window.GetTransform();
    screens::AddText(t, "Title", "Settings", Placement::At({0.0f, -70.0f}, {600.0f, 100.0f}, {0.5f, 1.0f}),
                     64.0f);
    AddSwitch<PanelGameSceneMenuButtonMusic>(t, "Music", 90.0f);
    // 130 below the Music row; with rows 120 high that leaves a gap of 10.
    AddSwitch<PanelGameSceneMenuButtonSounds>(t, "Sounds", -40.0f);
    engine::Button& leave = screens::AddButton(
        t, "Button Leave", "Leave", Placement::At({0.0f, -200.0f}, {340.0f, 110.0f}), screens::DeclineColor);
    auto& leaveButton = leave.GetGameObject().AddComponent<PanelGameSceneMenuButtonLeave>();
    leave.OnClick().AddListener(leaveButton, &PanelGameSceneMenuButtonLeave::Click);
    return menu.AddComponent<MenuGame>();
}

void BuildHudScreens(ScreensCanvases& canvases) {
    engine::Transform& canvas = canvases.panels.GetTransform();
    engine::Transform& commonBottom = AddPlace<PanelParentPlaceCommonBottom>(canvas, "Place Common Bottom");
    AddPlace<PanelParentPlaceCommonTop>(canvas, "Place Common Top");
    AddDimmer(canvas);
    AddPlace<PanelParentPlaceMainBottom>(canvas, "Place Main Bottom");
    AddPlace<PanelParentPlaceMainTop>(canvas, "Place Main Top");
    BuildPanelGameplay(commonBottom);
    // Added to the same place after the game panel, so the menu window draws over the HUD.
    BuildMenuGame(commonBottom);
    // The won field is cleared as the win layer goes.
    BackLayoutWinEvent::SetClearFieldAfterWin(
        [] { ObjectsStorage::RequireRegistry().RemoveBallsAndBoosterAfterWin(); });
}

}  // namespace content
