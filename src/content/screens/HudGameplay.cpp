/*
 * Builds the in-level HUD: the top bar with settings and home buttons, moves, goals and score, the
 * coins box beneath it, and the places the bar moves between for power-ups. BuildPanelGameplay
 * makes the panel and calls the Add helpers, which create child objects first and then attach the
 * component that gets pointers to them. Display state lives in those components, not here; paired
 * looks lie on top of each other with one of them switched off. A fade of the panel goes through
 * its CanvasGroup and Animator.
 */
#include "content/screens/HudAnimations.h"
#include "content/screens/HudParts.h"
#include "content/screens/HudScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/templates/ArtPieces.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CoinIcon.h"
#include "ui/hud/CoinsAmount.h"
#include "ui/hud/GameMenuContainer.h"
#include "ui/hud/MovesTextAnimated.h"
#include "ui/hud/MovesTextOutput.h"
#include "ui/hud/PanelGameSceneMenuButtonSettings.h"
#include "ui/hud/PanelGameplay.h"
#include "ui/hud/PanelGameplayMovesManager.h"
#include "ui/hud/PanelGameplayMovesState.h"
#include "ui/hud/PanelGameplayScoreAmount.h"
#include "ui/hud/PanelGameplayScores.h"
#include "ui/hud/PanelGameplayStarManager.h"
#include "ui/hud/PanelTopGame.h"
#include "ui/hud/PanelTopUIManager.h"
#include "ui/widgets/TextManager.h"

namespace content {

// Has to stay outside the unnamed namespace below: declared in there it would have internal
// linkage and be a different function.
void BuildPanelGameplayGoals(engine::Transform& parent);

namespace {

using engine::Placement;
using namespace hud;

// Shared by the bar, the coins box hanging under it and the power-up places, so they move together
// when it changes.
constexpr float BarHeight = 300.0f;
constexpr float StarSize = 56.0f;

// A particle system that emits nothing itself: it gives a flourish its lifetime.
engine::ParticleSystem& AddQuietParticles(engine::GameObject& object, float lifetime) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.Settings().playOnAwake = false;
    particles.Settings().startLifetime = {lifetime, lifetime};
    return particles;
}

// One look of the moves counter: a coloured box with the shown moves.
PanelGameplayMovesState& AddMovesState(engine::Transform& box, const std::string& name, engine::Color color) {
    engine::Image& look = AddBox(box, name, Placement::Stretch(), color);
    engine::UILabel& amount = AddHudText(look.GetTransform(), "Amount", "0",
                                         Placement::At({0.0f, -30.0f}, {170.0f, 110.0f}), 88.0f);
    AddHudText(look.GetTransform(), "Caption", "Moves", Placement::At({0.0f, 62.0f}, {170.0f, 50.0f}), 38.0f);
    auto& text = look.GetGameObject().AddComponent<TextManager>();
    text.SetTextFields({engine::Ref<engine::UILabel>(&amount)});
    return look.GetGameObject().AddComponent<PanelGameplayMovesState>(&text);
}

// The flag below the moves counter: the moves left on a green flag, or a red one when few are left; the
// captions' outlines follow the flag.
void AddMovesFlag(engine::Transform& box) {
    // Centred 145 below the box's middle with a height of 60, the flag begins 5 units under the
    // 220-unit box and hangs 45 below the bar's bottom edge.
    engine::Image& flag =
        AddBox(box, "Moves Flag", Placement::At({0.0f, -145.0f}, {200.0f, 60.0f}), GreenColor);
    // White tint, so the green and red discs used as flags show in their own colours instead of
    // being multiplied by green.
    flag.SetColor(engine::Color::White());
    engine::Transform& t = flag.GetTransform();
    engine::UILabel& caption =
        AddHudText(t, "Moves Left", "Left", Placement::At({-45.0f, 0.0f}, {100.0f, 50.0f}), 32.0f);
    engine::UILabel& amount =
        AddHudText(t, "Moves Left Amount", "0", Placement::At({50.0f, 0.0f}, {90.0f, 50.0f}), 40.0f);
    auto& output = flag.GetGameObject().AddComponent<MovesTextOutput>();
    output._movesTexts = {&amount};
    output._outlineMoveLeftText = &caption;
    // The same label is both the text to write and the one whose outline changes with the flag.
    output._outlineMovesText = &amount;
    output._flag = &flag;
    output._greenFlag = ArtPieces::FlatDisc(GreenColor);
    output._redFlag = ArtPieces::FlatDisc(RedColor);
    output._outlineMoveLeftGreenFlag = {0.1f, 0.35f, 0.15f, 1.0f};
    output._outlineMovestGreenFlag = {0.1f, 0.35f, 0.15f, 1.0f};
    output._outlineMoveLeftRedFlag = {0.45f, 0.1f, 0.08f, 1.0f};
    output._outlineMovesRedFlag = {0.45f, 0.1f, 0.08f, 1.0f};
}

void AddMoves(engine::Transform& bar) {
    engine::GameObject& box = AddElement(bar, "Moves", Placement::At({-320.0f, -20.0f}, {180.0f, 220.0f}));
    engine::Transform& t = box.GetTransform();
    // Both looks fill the whole box; the red one starts switched off, so only one count is seen at
    // first.
    PanelGameplayMovesState& green = AddMovesState(t, "State Green", GreenColor);
    PanelGameplayMovesState& red = AddMovesState(t, "State Red", RedColor);
    red.GetGameObject().SetActive(false);
    box.AddComponent<PanelGameplayMovesManager>(&green, &red);
    // The flourish after bought moves have counted up.
    engine::ParticleSystem& particles =
        AddQuietParticles(AddElement(t, "Moves Particles", Placement::Stretch()), 0.5f);
    // Starts switched off; its 0.5 lifetime equals the length of the pulsation clip.
    particles.GetGameObject().SetActive(false);
    auto& animator = box.AddComponent<engine::Animator>(MovesPulsationController());
    box.AddComponent<MovesTextAnimated>(&particles, &animator);
    AddMovesFlag(t);
}

// A star marker: its idle and lit looks, anchored at the bar's left edge so that its x is the bar's share.
void AddStar(engine::Transform& stars, int index) {
    // The position is left at zero, so all three markers start together at the bar's left end.
    engine::GameObject& star = AddElement(stars, "Star " + std::to_string(index + 1),
                                          Placement::At({}, {StarSize, StarSize}, {0.0f, 0.5f}));
    engine::Transform& t = star.GetTransform();
    engine::PanelDef def;
    def.placement = Placement::Stretch();
    def.raycastTarget = false;
    def.name = "Idle";
    def.color = engine::Color::White();
    def.sprite = ArtPieces::Star(DimStarColor);
    engine::GameObject& idle = engine::UIBuilder::CreatePanel(t, def).GetGameObject();
    def.name = "Active";
    def.sprite = ArtPieces::Star(GoldColor);
    engine::GameObject& active = engine::UIBuilder::CreatePanel(t, def).GetGameObject();
    active.SetActive(false);
    star.AddComponent<PanelGameplayStarManager>(&idle, &active);
}

void AddScore(engine::Transform& bar) {
    engine::Image& box = AddBox(bar, "Score", Placement::At({400.0f, -20.0f}, {250.0f, 220.0f}), BoxColor);
    engine::Transform& t = box.GetTransform();
    AddHudText(t, "Caption", "Score", Placement::At({0.0f, 62.0f}, {230.0f, 50.0f}), 38.0f);
    engine::UILabel& amount =
        AddHudText(t, "Amount", "0", Placement::At({0.0f, 6.0f}, {230.0f, 70.0f}), 56.0f);
    box.GetGameObject().AddComponent<PanelGameplayScoreAmount>(&amount);

    // The bar leaves the box room for half a star past each end: the last star sits on the bar's end.
    AddBox(t, "Bar Back", Placement::At({0.0f, -60.0f}, {180.0f, 34.0f}), {0.02f, 0.08f, 0.16f, 1.0f});
    engine::PanelDef fillDef;
    fillDef.name = "Bar Fill";
    // 3 units shorter at each end and 4 at top and bottom than the back, which leaves a dark rim
    // around the fill.
    fillDef.placement = Placement::At({0.0f, -60.0f}, {174.0f, 26.0f});
    fillDef.color = GoldColor;
    // Filled draws only a share of the image, growing from one side, so the bar can advance
    // without being resized.
    fillDef.type = engine::Image::Type::Filled;
    fillDef.raycastTarget = false;
    engine::Image& fill = engine::UIBuilder::CreatePanel(t, fillDef);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Same place and size as the fill, so a star's x and the end of the fill use one scale: a
    // share of 0.5 is 87 units for both.
    engine::GameObject& stars = AddElement(t, "Stars", Placement::At({0.0f, -60.0f}, {174.0f, 26.0f}));
    for (int i = 0; i < 3; ++i) AddStar(stars.GetTransform(), i);
    // Added after the loop, so the three stars already exist under their parent when the component
    // arrives.
    box.GetGameObject().AddComponent<PanelGameplayScores>(&fill, &stars);
}

// The coins under the bar's right end: a coin that bounces for each arriving coin, and the amount.
void AddCoins(engine::Transform& top) {
    // Hangs from the screen-wide parent and not from the bar, so sliding the bar does not move it;
    // y = -310 puts its top 10 units under the bar.
    engine::Image& box = AddBox(
        top, "Coins",
        Placement::At({-30.0f, -BarHeight - 10.0f}, {220.0f, 80.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}), BarColor);
    engine::Transform& t = box.GetTransform();
    engine::PanelDef iconDef;
    iconDef.name = "Coin Icon";
    iconDef.placement = Placement::At({40.0f, 0.0f}, {60.0f, 60.0f}, {0.0f, 0.5f});
    iconDef.color = engine::Color::White();
    iconDef.sprite = ArtPieces::Ball(GoldColor);
    iconDef.raycastTarget = false;
    engine::GameObject& icon = engine::UIBuilder::CreatePanel(t, iconDef).GetGameObject();
    auto& bounce = icon.AddComponent<engine::Animation>();
    // Plays only when asked: the bounce belongs to an arriving coin, not to the start of the
    // level.
    bounce.SetPlayAutomatically(false);
    bounce.SetClip(CoinBounceClip());
    engine::UILabel& amount =
        AddHudText(t, "Amount", "0", Placement::At({30.0f, 0.0f}, {130.0f, 70.0f}), 44.0f);
    auto& coins = box.GetGameObject().AddComponent<CoinsAmount>(&amount);

    // Same centre as the 60-unit icon but 90 wide, so the flash shows 15 units past it on each
    // side.
    engine::GameObject& burst =
        AddElement(t, "Coin Burst", Placement::At({40.0f, 0.0f}, {90.0f, 90.0f}, {0.0f, 0.5f}));
    AddBox(burst.GetTransform(), "Flash", Placement::Stretch(), {1.0f, 0.95f, 0.6f, 0.5f});
    AddQuietParticles(burst, 0.4f);
    burst.SetActive(false);
    auto& coinIcon = box.GetGameObject().AddComponent<CoinIcon>();
    coinIcon._iconImage = &icon;
    coinIcon._particles = &burst;
    coinIcon._particlesContainer = &box.GetGameObject();
    box.GetGameObject().AddComponent<PanelTopUIManager>(&coinIcon, &coins);
}

// The settings button above the home button at the bar's left end; holding the home button shows the exit
// menu, letting go opens the leave pop-up.
void AddButtons(engine::Transform& bar) {
    // Settings covers 0 to 100 in height and home -125 to -25, which keeps 25 units between the
    // two.
    engine::Button& settings =
        screens::AddButton(bar, "Button Settings", "II", Placement::At({-475.0f, 50.0f}, {100.0f, 100.0f}));
    auto& settingsButton = settings.GetGameObject().AddComponent<PanelGameSceneMenuButtonSettings>(&settings);
    settings.OnClick().AddListener(settingsButton, &PanelGameSceneMenuButtonSettings::Click);

    engine::Button& home =
        screens::AddButton(bar, "Button Home", "<", Placement::At({-475.0f, -75.0f}, {100.0f, 100.0f}));
    engine::GameObject& homeObject = home.GetGameObject();
    engine::GameObject& background =
        AddBox(bar, "Exit Background", Placement::At({-475.0f, -75.0f}, {130.0f, 130.0f}),
               {1.0f, 1.0f, 1.0f, 0.3f})
            .GetGameObject();
    background.SetActive(false);
    engine::GameObject& exitMenu =
        AddHudText(bar, "Exit Menu", "Leave?", Placement::At({-475.0f, -150.0f}, {160.0f, 50.0f}), 34.0f)
            .GetGameObject();
    exitMenu.SetActive(false);
    auto& anim = homeObject.AddComponent<engine::Animation>();
    anim.SetPlayAutomatically(false);
    anim.AddClip(HomeButtonClip(true), GameMenuContainer::PressClip);
    anim.AddClip(HomeButtonClip(false), GameMenuContainer::ReleaseClip);
    // Sits on the bar, not on the button, and must exist before the listeners below take a Ref to
    // it.
    auto& container = bar.GetGameObject().AddComponent<GameMenuContainer>();
    container._btnHome = &homeObject;
    container._exitMenuObject = &exitMenu;
    container._background = &background;
    container._anim = &anim;

    auto& trigger = homeObject.AddComponent<engine::EventTrigger>();
    const engine::Ref<GameMenuContainer> ref(&container);
    trigger.EntryFor(engine::EventTriggerType::PointerDown).AddListener([ref](engine::PointerEventData&) {
        if (auto* live = ref.Get()) live->PressedOnButtonExitLevelButton();
    });
    trigger.EntryFor(engine::EventTriggerType::PointerUp).AddListener([ref](engine::PointerEventData&) {
        GameMenuContainer* live = ref.Get();
        if (live == nullptr) return;
        // The release is handled first; only then is the menu's state read, so a menu that this
        // call takes down does not open the leave pop-up.
        live->ReleasedOnButtonExitLevelButton();
        // The exit menu leads to the leave pop-up, which takes it down.
        engine::GameObject* shown = live->ExitMenuObject();
        // A release with no exit menu showing ends here, and the level goes on.
        if (shown == nullptr || !shown->ActiveSelf()) return;
        // Both are hidden before Leave, so neither is still showing behind the pop-up or after a
        // return to the level.
        shown->SetActive(false);
        if (engine::GameObject* dim = live->_background.Get()) dim->SetActive(false);
        live->Leave();
    });
}

}  // namespace

PanelGameplay& BuildPanelGameplay(engine::Transform& parent) {
    engine::GameObject& panel = AddElement(parent, "Panel Gameplay", Placement::Stretch());
    // The fade clips write through this group; without one on the object the binder returns no
    // setter and the panel would not fade.
    panel.AddComponent<engine::CanvasGroup>();
    auto& animator = panel.AddComponent<engine::Animator>(GamePanelHideController());

    // Covers the whole screen and parents the bar, the helper and the pivots, so as siblings their
    // positions can be compared directly.
    engine::GameObject& top = AddElement(panel.GetTransform(), "Panel Top", Placement::Stretch());
    engine::Image& bar =
        AddBox(top.GetTransform(), "Top Bar",
               Placement::At({0.0f, -BarHeight / 2.0f}, {1080.0f, BarHeight}, {0.5f, 1.0f}), BarColor);
    engine::Transform& barT = bar.GetTransform();
    AddButtons(barT);
    AddMoves(barT);
    BuildPanelGameplayGoals(barT);
    AddScore(barT);
    AddCoins(top.GetTransform());

    // The power-up helper's place above the screen, where the top bar goes while a power-up is held.
    const Placement barPlace = Placement::At({0.0f, -BarHeight / 2.0f}, {1080.0f, BarHeight}, {0.5f, 1.0f});
    // With the middle 150 below or above the screen's top edge, the bar's place is just inside and
    // the helper's just outside: a slide of 300 units between them.
    const Placement abovePlace = Placement::At({0.0f, BarHeight / 2.0f}, {1080.0f, BarHeight}, {0.5f, 1.0f});
    engine::GameObject& helper = AddElement(top.GetTransform(), "Panel Power Up Helper", abovePlace);
    // Repeats the bar's own placement, so the bar's way back is known after it has moved; change
    // the two together.
    engine::GameObject& pivotBar = AddElement(top.GetTransform(), "Pivot Power Up", barPlace);
    engine::GameObject& pivotHelper = AddElement(top.GetTransform(), "Pivot Power Up Helper", abovePlace);
    auto& topGame = top.AddComponent<PanelTopGame>();
    topGame._uiPanel = &engine::RectTransform::Of(bar.GetGameObject());
    topGame._panelPowerUpHelper = &engine::RectTransform::Of(helper);
    topGame._pivotPowerup = &engine::RectTransform::Of(pivotBar);
    topGame._pivotPowerupHelper = &engine::RectTransform::Of(pivotHelper);

    return panel.AddComponent<PanelGameplay>(&animator);
}

}  // namespace content
