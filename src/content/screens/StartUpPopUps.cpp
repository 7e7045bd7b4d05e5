#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "engine/scene/GameObject.h"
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
    return engine::Placement::At({0.0f, 60.0f}, {WindowSize.x - 120.0f, 520.0f});
}

// A button in the window's lower part, `x` units right of its middle.
engine::Placement LowerButton(float x) {
    return engine::Placement::At({x, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
}

// A button that hides the open pop-ups, after whatever the caller binds before.
void BindHider(engine::Button& button) {
    auto& hider = button.GetGameObject().AddComponent<PopUpLayoutButtonHider>();
    button.OnClick().AddListener(hider, &PopUpLayoutButtonHider::Click);
}

}  // namespace

PopUpLayoutTerms& BuildPopUpLayoutTerms(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "PopUp Terms", "Terms of Service", WindowSize);
    auto& terms = frame.root.AddComponent<PopUpLayoutTerms>();
    AddText(
        frame.window, "Text",
        "Welcome to Reef Pop!\n\nTo play, please read and accept our Terms of Service and Privacy Policy.",
        Body());
    engine::Button& accept =
        AddButton(frame.window, "Button Accept", "Accept", LowerButton(190.0f), screens::AcceptColor);
    accept.OnClick().AddListener(terms, &PopUpLayoutTerms::AcceptTerms);
    BindHider(accept);
    AddButton(frame.window, "Button Decline", "Decline", LowerButton(-190.0f), screens::DeclineColor)
        .OnClick()
        .AddListener(terms, &PopUpLayoutTerms::CloseApplication);
    screens::AddPopUpCloseButton(frame.window);
    return terms;
}

PopUpLayoutLevelGoals& BuildPopUpLayoutLevelGoals(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "PopUp Level Goals", "Level goals", {WindowSize.x, 700.0f});
    auto& levelGoals = frame.root.AddComponent<PopUpLayoutLevelGoals>(LevelGoalsDelayClose);
    AddText(
        frame.window, "Text", "Collect them all!",
        engine::Placement::At({0.0f, -170.0f}, {WindowSize.x - 120.0f, 80.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}));
    engine::UIBuilder::CreateElement(frame.window, "Goals",
                                     engine::Placement::At({0.0f, -60.0f}, {WindowSize.x - 120.0f, 300.0f}));
    return levelGoals;
}

PopUpLayoutWinStreak& BuildPopUpLayoutWinStreak(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "PopUp Win Streak", "Win streak", WindowSize);
    auto& winStreak = frame.root.AddComponent<PopUpLayoutWinStreak>();
    AddText(frame.window, "Text", "Win levels in a row to fill the streak bar and earn extra boosters!",
            Body());
    screens::AddPopUpCloseButton(frame.window);
    return winStreak;
}

PopUpLayoutGiftTime& BuildPopUpLayoutGiftTime(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "PopUp Gift Time", "Gift time!", WindowSize);
    auto& giftTime = frame.root.AddComponent<PopUpLayoutGiftTime>();
    AddText(frame.window, "Text", "A gift for you: power-ups, boosters and time with unlimited lives.",
            Body());
    BindHider(AddButton(frame.window, "Button Collect", "Collect", LowerButton(0.0f), screens::AcceptColor));
    screens::AddPopUpCloseButton(frame.window);
    return giftTime;
}

}  // namespace content
