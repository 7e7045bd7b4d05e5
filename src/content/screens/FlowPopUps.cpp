/*
 * Builds the pop-ups around a level (play, retry, win, leave, out of levels) and the win layer as
 * scene objects. The pop-up builders share the frame from flow::BuildPopUp and then add their own
 * labels, buttons, toggles or stars; play and retry come from one template. Child looks are made
 * first and handed by pointer to the component that switches between them, so that component is
 * added after them. The builders keep no state: they return a reference to a component that lives
 * on the created object.
 */
#include "content/screens/FlowPopUpFrame.h"
#include "content/screens/FlowScreens.h"
#include "content/screens/HudParts.h"
#include "content/screens/MainMenuScreens.h"
#include "content/templates/ArtPieces.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/BackLayoutWinEvent.h"
#include "ui/popups/BoosterSelectionManager.h"
#include "ui/popups/PopUpLayoutLeave.h"
#include "ui/popups/PopUpLayoutOutOfLevels.h"
#include "ui/popups/PopUpLayoutPlay.h"
#include "ui/popups/PopUpLayoutRetry.h"
#include "ui/popups/PopUpLayoutWin.h"
#include "ui/popups/ProgressStars.h"
#include "ui/popups/TitlePlayPopUpHeader.h"
#include "ui/popups/TitleScorePopUpHeader.h"
#include "ui/widgets/ButtonState.h"
#include "ui/widgets/ButtonWithToggleStates.h"
#include "ui/widgets/TextManager.h"

namespace content {

namespace {

using flow::WindowSize;
using Booster = BoosterSelectionManager::BoostersType;

// Three toggles of this width at x = -250, 0 and 250 leave 50 units between neighbours and 100 to
// each side of the 900-unit window.
constexpr engine::Vector2 ToggleSize{200.0f, 200.0f};
// Handed to all three result stars, not just the first; the step from star to star is
// DelayBetweenStars, which goes to ProgressStars instead.
constexpr float FirstStarDelay = 0.3f;
constexpr float DelayBetweenStars = 0.4f;
constexpr float WinWindowHeight = 620.0f;
constexpr engine::Color StarOff{0.7f, 0.75f, 0.8f, 1.0f};
constexpr engine::Color StarOn{1.0f, 0.82f, 0.2f, 1.0f};

// A look of a toggle or a booster: a coloured panel over the whole toggle, `active` or not.
engine::GameObject& AddLook(engine::Transform& parent, const std::string& name, engine::Color color,
                            bool active = false) {
    engine::PanelDef def;
    def.name = name;
    def.color = color;
    def.sprite = screens::RoundedBox();
    def.type = engine::Image::Type::Sliced;
    def.border = screens::RoundedBoxBorder();
    engine::GameObject& look = engine::UIBuilder::CreatePanel(parent, def).GetGameObject();
    look.SetActive(active);
    return look;
}

// The toggle of one booster type: the four looks of the on/off button, and the booster's three states
// (amount in stock, selected, buy) above them.
void AddBoosterToggle(engine::Transform& window, Booster type, const std::string& name, float x) {
    engine::RectTransform& area = engine::UIBuilder::CreateElement(
        window, "Booster " + name,
        engine::Placement::At({x, 225.0f}, ToggleSize, {0.5f, 0.0f}, {0.5f, 0.0f}));
    engine::GameObject& toggleObject = area.GetGameObject();
    // Kept off while its looks and components are put together, so nothing on it runs half wired;
    // the last line of the function switches it on.
    toggleObject.SetActive(false);
    engine::Transform& t = toggleObject.GetTransform();
    auto look = [&t](const std::string& lookName, engine::Color color) -> ButtonState& {
        return AddLook(t, lookName, color).AddComponent<ButtonState>();
    };
    // Both click looks share TitleColor, so a press looks the same in either state; only the idle
    // looks tell on from off.
    ButtonState& idleOff = look("Idle Off", screens::NeutralColor);
    ButtonState& clickOff = look("Click Off", screens::TitleColor);
    ButtonState& idleOn = look("Idle On", screens::AcceptColor);
    ButtonState& clickOn = look("Click On", screens::TitleColor);

    // The three booster states are panels of alpha 0, so only their labels are seen and the
    // toggle's look stays visible beneath. Made after the four looks, they are drawn over them.
    engine::GameObject& amount = AddLook(t, "State Amount", {1.0f, 1.0f, 1.0f, 0.0f});
    engine::UILabel& amountText = screens::AddText(amount.GetTransform(), "Amount", "0",
                                                   engine::Placement::At({0.0f, -60.0f}, {180.0f, 70.0f}));
    screens::AddText(amount.GetTransform(), "Name", name,
                     engine::Placement::At({0.0f, 30.0f}, {180.0f, 70.0f}));
    engine::GameObject& selected = AddLook(t, "State Selected", {1.0f, 1.0f, 1.0f, 0.0f});
    screens::AddText(selected.GetTransform(), "Name", name + "\nselected", engine::Placement::Stretch());
    engine::GameObject& buy = AddLook(t, "State Buy", {1.0f, 1.0f, 1.0f, 0.0f});
    screens::AddText(buy.GetTransform(), "Name", name + "\n+ buy", engine::Placement::Stretch());

    auto& manager =
        toggleObject.AddComponent<BoosterSelectionManager>(type, &amount, &selected, &buy, &amountText);
    auto& toggle = toggleObject.AddComponent<ButtonWithToggleStates>();
    // Order matters: idle and pressed for off, then idle and pressed for on. The four arguments
    // share one type, so a swap would still compile.
    toggle.SetStates(&idleOff, &clickOff, &idleOn, &clickOn);
    toggle.SetInitialState(&idleOff);
    toggle.SetManager(&manager);
    auto& trigger = toggleObject.AddComponent<engine::EventTrigger>();
    // The listeners capture a Ref and check it on each event, so a press or release that comes
    // after the button is gone does nothing.
    const engine::Ref<ButtonWithToggleStates> ref(&toggle);
    trigger.EntryFor(engine::EventTriggerType::PointerDown).AddListener([ref](engine::PointerEventData&) {
        if (auto* button = ref.Get()) button->PointerDown();
    });
    trigger.EntryFor(engine::EventTriggerType::PointerUp).AddListener([ref](engine::PointerEventData&) {
        if (auto* button = ref.Get()) button->PointerUp();
    });
    toggleObject.SetActive(true);
}

// The play and retry pop-ups: the level header, the goal list's element and the play button.
template <class PopUp>
PopUp& BuildPrePlayPopUp(engine::Transform& parent, const std::string& name, const std::string& title) {
    // The bindings name the references inside the returned pair, not copies of the objects, so
    // popUp can be returned at the end. PopUp has to be constructible without arguments and to
    // offer LoadLevelIfHaveEnoughLives.
    auto [popUp, window] = flow::BuildPopUp<PopUp>(parent, name, title, "");
    engine::UILabel& header = screens::AddText(
        window, "Header", "Level",
        engine::Placement::At({0.0f, -170.0f}, {WindowSize.x - 120.0f, 80.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}));
    auto& headerText = header.GetGameObject().AddComponent<TextManager>();
    headerText.SetTextFields({engine::Ref<engine::UILabel>(&header)});
    header.GetGameObject().AddComponent<TitlePlayPopUpHeader>(&headerText);
    // The goals sit between the win-streak panel and the booster toggles, clear of both.
    engine::UIBuilder::CreateElement(window, "Goals",
                                     engine::Placement::At({0.0f, 30.0f}, {WindowSize.x - 120.0f, 200.0f}));
    // The toggles reach from 225 to 425 units above the window's bottom: the play button below
    // ends at 210 (90 + 120), and the goals start at 430 (500 + 30 - 100). A change to one height
    // or offset has to keep these gaps.
    AddBoosterToggle(window, Booster::Line, "Line", -250.0f);
    AddBoosterToggle(window, Booster::Cross, "Cross", 0.0f);
    AddBoosterToggle(window, Booster::Mine, "Mine", 250.0f);
    AddWinStreakPanel(window, PopUpWinStreakManager::DataTypes::InspectedLevel);
    flow::AddButtonThenHide(window, popUp, "Button Play", "Play", flow::LowerButton(0.0f),
                            &PopUp::LoadLevelIfHaveEnoughLives);
    return popUp;
}

// One result star: its unwon and won looks and its burst, `x` units right of the window's middle.
ProsressStar& AddStar(engine::Transform& window, const std::string& name, float x) {
    // At y = -70 with a height of 180 a star covers 20 to -160 from the middle. In the 620-unit
    // win window the score ends 50 above the middle (310 - 170 - 90), which leaves 30 units
    // between them.
    engine::GameObject& star =
        engine::UIBuilder::CreateElement(window, name, engine::Placement::At({x, -70.0f}, {180.0f, 180.0f}))
            .GetGameObject();
    engine::Transform& t = star.GetTransform();
    auto look = [&t](const std::string& lookName, std::shared_ptr<const engine::Sprite> sprite, bool shown) {
        engine::PanelDef def;
        def.name = lookName;
        def.color = engine::Color::White();
        def.sprite = std::move(sprite);
        def.raycastTarget = false;
        engine::GameObject& made = engine::UIBuilder::CreatePanel(t, def).GetGameObject();
        made.SetActive(shown);
        return &made;
    };
    // Only the unwon look is shown at first; the won look and the burst wait for ProsressStar,
    // which gets all three.
    auto& inactive = look("Inactive", ArtPieces::Star(StarOff), true)->AddComponent<ProsressStarState>();
    auto& active = look("Active", ArtPieces::Star(StarOn), false)->AddComponent<ProsressStarStateActive>();
    auto& burst = look("Burst", ArtPieces::Ring({1.0f, 1.0f, 1.0f, 0.5f}, 0.15f), false)
                      ->AddComponent<ProgressStarExplosion>();
    return star.AddComponent<ProsressStar>(&inactive, &active, &burst, FirstStarDelay);
}

}  // namespace

PopUpLayoutPlay& BuildPopUpLayoutPlay(engine::Transform& parent) {
    return BuildPrePlayPopUp<PopUpLayoutPlay>(parent, "PopUp Play", "Play");
}

PopUpLayoutRetry& BuildPopUpLayoutRetry(engine::Transform& parent) {
    return BuildPrePlayPopUp<PopUpLayoutRetry>(parent, "PopUp Retry", "Try again");
}

PopUpLayoutWin& BuildPopUpLayoutWin(engine::Transform& parent) {
    // The frame is built at the common 1000 units and shortened to WinWindowHeight right after;
    // parts anchored to an edge follow that edge, parts anchored to the middle keep their distance
    // from it.
    auto [win, window] = flow::BuildPopUp<PopUpLayoutWin>(parent, "PopUp Win", "Level complete!", "");
    // Only the score and the stars: a shorter window than the others, so nothing hangs in empty space.
    engine::RectTransform::Of(window.GetGameObject()).SetSizeDelta({WindowSize.x, WinWindowHeight});
    const engine::Placement scorePlace =
        engine::Placement::At({0.0f, -170.0f}, {WindowSize.x - 120.0f, 90.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    // Three labels on one spot, made from back to front, so the main text lies on top;
    // TitleScorePopUpHeader gets all three.
    engine::UILabel& shadow = screens::AddText(window, "Score Shadow", "Score", scorePlace, 56.0f);
    engine::UILabel& border = screens::AddText(window, "Score Border", "Score", scorePlace, 56.0f);
    engine::UILabel& main = screens::AddText(window, "Score", "Score", scorePlace, 56.0f);
    main.GetGameObject().AddComponent<TitleScorePopUpHeader>(&shadow, &border, &main);
    engine::GameObject& stars =
        engine::UIBuilder::CreateElement(window, "Stars", engine::Placement::Stretch()).GetGameObject();
    engine::Transform& starsParent = stars.GetTransform();
    ProsressStar& first = AddStar(starsParent, "Star 1", -220.0f);
    ProsressStar& second = AddStar(starsParent, "Star 2", 0.0f);
    ProsressStar& third = AddStar(starsParent, "Star 3", 220.0f);
    stars.AddComponent<ProgressStars>(&first, &second, &third, DelayBetweenStars);
    return win;
}

BackLayoutWinEvent& BuildBackLayoutWinEvent(engine::Transform& parent) {
    engine::GameObject& layer =
        engine::UIBuilder::CreateElement(parent, "Win Layer", engine::Placement::Stretch()).GetGameObject();
    // Light letters with a dark outline: the layer lies straight over the dark sea.
    hud::AddHudText(layer.GetTransform(), "Title", "Well done!",
                    engine::Placement::At({0.0f, 120.0f}, {WindowSize.x, 140.0f}), 96.0f)
        .SetColor(StarOn);
    hud::AddHudText(layer.GetTransform(), "Text", "Tap to continue",
                    engine::Placement::At({0.0f, -60.0f}, {WindowSize.x, 90.0f}), 44.0f);
    return layer.AddComponent<BackLayoutWinEvent>();
}

PopUpLayoutLeave& BuildPopUpLayoutLeave(engine::Transform& parent) {
    auto [leave, window] = flow::BuildPopUp<PopUpLayoutLeave>(parent, "PopUp Leave", "Leave level?",
                                                              "If you leave now, the level counts as lost.");
    // DeclineColor replaces the default accept colour and marks this as the choice that costs the
    // level.
    flow::AddButtonThenHide(window, leave, "Button Leave", "Leave", flow::LowerButton(0.0f),
                            &PopUpLayoutLeave::Leave, screens::DeclineColor);
    return leave;
}

PopUpLayoutOutOfLevels& BuildPopUpLayoutOutOfLevels(engine::Transform& parent) {
    // The pair's first member is a reference, so it still refers to the component after the
    // temporary pair is gone.
    return flow::BuildPopUp<PopUpLayoutOutOfLevels>(
               parent, "PopUp Out Of Levels", "Well done!",
               "You have played every level. New levels are coming soon!")
        .first;
}

}  // namespace content
