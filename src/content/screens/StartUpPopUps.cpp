/*
 * Builds the pop-ups for the terms, the level goals, the win streak and the gift of boosters and
 * unlimited lives. Three of them start from BuildTextPopUp, which makes the frame, the component,
 * the text and the close button, and then add their own content to the window it returns. The
 * level goals pop-up is put together by hand because its window is lower and it gets no button.
 * Where a button must both act and hide the pop-ups, its action is bound first and BindHider is
 * called last.
 */
#include <string>
#include <utility>

#include "content/screens/MainMenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/layouts/PopUpLayoutButtonHider.h"
#include "ui/popups/PopUpLayoutGiftTime.h"
#include "ui/popups/PopUpLayoutLevelGoals.h"
#include "ui/popups/PopUpLayoutTerms.h"
#include "ui/popups/PopUpLayoutWinStreak.h"

namespace content {

namespace {

using screens::AddButton;
using screens::AddText;

constexpr engine::Vector2 WindowSize{900.0f, 1000.0f};
constexpr float LevelGoalsDelayClose = 2.5f;

engine::Placement Body() {
    // Leaves 60 on both sides of the window: 900 - 120 = 780 wide.
    return engine::Placement::At({0.0f, 60.0f}, {WindowSize.x - 120.0f, 520.0f});
}

// A button in the window's lower part, `x` units right of its middle.
engine::Placement LowerButton(float x) {
    // At x = -190 and 190 the 340 wide buttons leave 40 between them and reach from -360 to 360,
    // inside the 900 wide window.
    return engine::Placement::At({x, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
}

// A button that hides the open pop-ups, after whatever the caller binds before.
void BindHider(engine::Button& button) {
    auto& hider = button.GetGameObject().AddComponent<PopUpLayoutButtonHider>();
    button.OnClick().AddListener(hider, &PopUpLayoutButtonHider::Click);
}

// A pop-up with a title, its component and a text; `closable` adds the close button.
template <class PopUp>
std::pair<PopUp&, engine::Transform&> BuildTextPopUp(engine::Transform& parent, const std::string& name,
                                                     const std::string& title, const std::string& text,
                                                     bool closable = true) {
    screens::LayoutFrame frame = screens::BuildLayoutFrame(parent, name, title, WindowSize);
    auto& popUp = frame.root.AddComponent<PopUp>();
    AddText(frame.window, "Text", text, Body());
    if (closable) screens::AddPopUpCloseButton(frame.window);
    // The pair holds references to scene objects, so it can be unpacked with a structured binding
    // and stays usable after `frame` is gone.
    return {popUp, frame.window};
}

}  // namespace

PopUpLayoutTerms& BuildPopUpLayoutTerms(engine::Transform& parent) {
    auto [terms, window] = BuildTextPopUp<PopUpLayoutTerms>(
        parent, "PopUp Terms", "Terms of Service",
        "Welcome to Reef Pop!\n\nTo play, please read and accept our Terms of Service and Privacy Policy.");
    engine::Button& accept =
        AddButton(window, "Button Accept", "Accept", LowerButton(190.0f), screens::AcceptColor);
    accept.OnClick().AddListener(terms, &PopUpLayoutTerms::AcceptTerms);
    // Bound after AcceptTerms, so the terms are accepted before the pop-up is hidden. Declining
    // gets no hider, as its handler is the one that closes the application.
    BindHider(accept);
    AddButton(window, "Button Decline", "Decline", LowerButton(-190.0f), screens::DeclineColor)
        .OnClick()
        .AddListener(terms, &PopUpLayoutTerms::CloseApplication);
    return terms;
}

PopUpLayoutLevelGoals& BuildPopUpLayoutLevelGoals(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "PopUp Level Goals", "Level goals", {WindowSize.x, 600.0f});
    // The delay goes to the component's constructor. No button is added here, so closing is left
    // to the component.
    auto& levelGoals = frame.root.AddComponent<PopUpLayoutLevelGoals>(LevelGoalsDelayClose);
    AddText(
        frame.window, "Text", "Collect them all!",
        engine::Placement::At({0.0f, -170.0f}, {WindowSize.x - 120.0f, 80.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}));
    // As tall as a goal entry: the list stretches its entries over its height.
    engine::UIBuilder::CreateElement(frame.window, "Goals",
                                     engine::Placement::At({0.0f, -80.0f}, {WindowSize.x - 120.0f, 200.0f}));
    return levelGoals;
}

PopUpLayoutWinStreak& BuildPopUpLayoutWinStreak(engine::Transform& parent) {
    auto [winStreak, window] = BuildTextPopUp<PopUpLayoutWinStreak>(
        parent, "PopUp Win Streak", "Win streak",
        "Win levels in a row to fill the streak bar and earn extra boosters!");
    AddWinStreakBar(window, WinStreakBarKind::Progress, WinStreakIndicatorAbstract::TypesAnimation::Part);
    return winStreak;
}

PopUpLayoutGiftTime& BuildPopUpLayoutGiftTime(engine::Transform& parent) {
    auto [giftTime, window] = BuildTextPopUp<PopUpLayoutGiftTime>(
        parent, "PopUp Gift Time", "Gift time!",
        "A gift for you: power-ups, boosters and time with unlimited lives.");
    // The text goes above the gift icons, which fill the window's middle.
    if (engine::Transform* text = window.Find("Text")) {
        engine::RectTransform& place = engine::RectTransform::Of(text->GetGameObject());
        // Moves the text from y = 60 up to 230 and cuts its height from 520 to 160, with the width
        // unchanged.
        place.SetAnchoredPosition({0.0f, 230.0f});
        place.SetSizeDelta({WindowSize.x - 120.0f, 160.0f});
    }
    AddGiftTimeIcons(window);
    // Hiding is the only thing bound to this button here; giftTime itself gets no listener for the
    // collecting.
    BindHider(AddButton(window, "Button Collect", "Collect", LowerButton(0.0f), screens::AcceptColor));
    return giftTime;
}

}  // namespace content
