/*
 * Builds the win-streak bar with its numbered check points, and a small panel whose button leads
 * to the win-streak pop-up. AddWinStreakBar lays down a back and a fill of zero width, gives the
 * fill a growing or a shrinking indicator, and calls AddCheckPoint for each stop. The pieces are
 * made from the inside outward, because each component takes pointers to the ones it drives: flags
 * before their group, points and groups before the check point, and these before the bar.
 */
#include <string>
#include <vector>

#include "content/screens/MainMenuAnimations.h"
#include "content/screens/MainMenuParts.h"
#include "content/screens/MainMenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/winstreak/PopUpLayoutButtonWinStreak.h"
#include "ui/winstreak/WinStreakBar.h"
#include "ui/winstreak/WinStreakIndicatorProgress.h"
#include "ui/winstreak/WinStreakIndicatorRegress.h"

namespace content {

namespace {

using menu::AddImage;
using menu::AddLabel;

// Also the base for placing the check points, so a new length moves them along with the bar.
constexpr float BarLength = 700.0f;
constexpr float BarThickness = 44.0f;
constexpr float ProgressSpeed = 6.0f;
constexpr float RegressSpeed = 8.0f;
constexpr float FlagDelay = 0.15f;
// The bar stands below the pop-up's text.
constexpr float BarY = -230.0f;
// The bar is built before the settings are loaded; it needs a stop for every streak up to the maximum.
constexpr int CheckPointCount = 3;

// The index counts from 0, while the names and the number shown count from 1. The check point at
// index 2 shows "3" and carries three flags.
WinStreakCheckPoint& AddCheckPoint(engine::Transform& bar, int index) {
    // Spreads the stops evenly and pulls each back by 30: x is about 203, 437 and 670 on a bar of
    // 700. The last stop, 90 wide, so reaches only 15 past the bar's end. The product is already a
    // float, so the division does not round.
    const float x = BarLength * static_cast<float>(index + 1) / CheckPointCount - 30.0f;
    engine::RectTransform& place = engine::UIBuilder::CreateElement(
        bar, "Check Point " + std::to_string(index + 1),
        engine::Placement::At({x, 0.0f}, {90.0f, 90.0f}, {0.0f, 0.5f}, {0.5f, 0.5f}));
    engine::Image& point = AddImage(place.GetTransform(), "Point", engine::Placement::Stretch(),
                                    engine::Color::White(), menu::Disc(menu::Gold));
    AddLabel(point.GetTransform(), "Text", std::to_string(index + 1), engine::Placement::Stretch(), 44.0f,
             true);
    auto& pointAnimator = point.GetGameObject().AddComponent<engine::Animator>(menu::StreakPointController());
    auto& streakPoint = point.GetGameObject().AddComponent<WinStreakPoint>(&pointAnimator);

    // The flags hang beside the point and not below it, so what the point's animator does to its
    // own object does not carry over to them.
    engine::RectTransform& flagsObject = engine::UIBuilder::CreateElement(
        place.GetTransform(), "Flags", engine::Placement::At({0.0f, 90.0f}, {90.0f, 90.0f}));
    engine::StarSpec starSpec;
    starSpec.color = {1.0f, 0.95f, 0.5f, 1.0f};
    const auto star = engine::SpriteFactory::Star(starSpec);
    std::vector<engine::Ref<WinStreakFlag>> flags;
    for (int i = 0; i <= index; ++i) {
        // Centres the flags above the stop: index 1 gives -23 and 23, index 2 gives -46, 0 and 46.
        // With a width of 50 neighbouring flags overlap by 4.
        const float fx = (static_cast<float>(i) - static_cast<float>(index) / 2.0f) * 46.0f;
        engine::Image& flag =
            AddImage(flagsObject.GetTransform(), "Flag " + std::to_string(i + 1),
                     engine::Placement::At({fx, 0.0f}, {50.0f, 50.0f}), engine::Color::White(), star);
        auto& animator = flag.GetGameObject().AddComponent<engine::Animator>(menu::StreakFlagController());
        flags.emplace_back(&flag.GetGameObject().AddComponent<WinStreakFlag>(&animator));
        // The flag starts hidden, with its components already in place and its reference in the
        // list that WinStreakFlags receives.
        flag.GetGameObject().SetActive(false);
    }
    auto& streakFlags = flagsObject.GetGameObject().AddComponent<WinStreakFlags>(FlagDelay, std::move(flags));
    return place.GetGameObject().AddComponent<WinStreakCheckPoint>(&streakPoint, &streakFlags);
}

}  // namespace

WinStreakBar& AddWinStreakBar(engine::Transform& window, WinStreakBarKind kind,
                              WinStreakIndicatorAbstract::TypesAnimation type) {
    engine::RectTransform& bar = engine::UIBuilder::CreateElement(
        window, "Win Streak Bar", engine::Placement::At({0.0f, BarY}, {BarLength, BarThickness}));
    engine::Transform& t = bar.GetTransform();
    AddImage(t, "Back", engine::Placement::Stretch(), menu::Locked);
    // Anchor and pivot are the left edge, so a change of width moves only the right end.
    engine::Image& fill =
        AddImage(t, "Fill", engine::Placement::At({}, {0.0f, BarThickness}, {0.0f, 0.5f}, {0.0f, 0.5f}),
                 {0.45f, 0.82f, 0.4f, 1.0f}, engine::SpriteFactory::White());
    auto& rect = engine::RectTransform::Of(fill.GetGameObject());
    // The bar knows its indicator only through the base class, which lets one WinStreakBar serve
    // both kinds. A kind other than Progress gets the shrinking indicator.
    WinStreakIndicatorAbstract* indicator = nullptr;
    if (kind == WinStreakBarKind::Progress) {
        indicator =
            &fill.GetGameObject().AddComponent<WinStreakIndicatorProgress>(&rect, type, ProgressSpeed);
    } else {
        indicator = &fill.GetGameObject().AddComponent<WinStreakIndicatorRegress>(&rect, type, RegressSpeed);
    }
    std::vector<engine::Ref<WinStreakCheckPoint>> checkPoints;
    // Added in ascending order, so entry i of the list is the stop labelled i + 1.
    for (int i = 0; i < CheckPointCount; ++i) checkPoints.emplace_back(&AddCheckPoint(t, i));
    return bar.GetGameObject().AddComponent<WinStreakBar>(indicator, std::move(checkPoints));
}

PopUpWinStreakManager& AddWinStreakPanel(engine::Transform& window,
                                         PopUpWinStreakManager::DataTypes dataType) {
    // Two nested objects are used on purpose: the manager sits on the holder and gets the panel
    // inside it, so the panel can be switched off while the manager's own object stays active.
    engine::RectTransform& holder = engine::UIBuilder::CreateElement(
        window, "Win Streak", engine::Placement::At({0.0f, 175.0f}, {600.0f, 90.0f}));
    engine::RectTransform& panel = engine::UIBuilder::CreateElement(holder.GetTransform(), "Panel Win Streak",
                                                                    engine::Placement::Stretch());
    screens::AddText(panel.GetTransform(), "Text", "Win streak bonus!",
                     engine::Placement::At({-60.0f, 0.0f}, {440.0f, 80.0f}), 44.0f);
    engine::Button& button =
        screens::AddButton(panel.GetTransform(), "Button Win Streak", "?",
                           engine::Placement::At({230.0f, 0.0f}, {90.0f, 90.0f}), menu::Gold);
    auto& opener = button.GetGameObject().AddComponent<PopUpLayoutButtonWinStreak>();
    button.OnClick().AddListener(opener, &PopUpLayoutButtonWinStreak::Click);
    return holder.GetGameObject().AddComponent<PopUpWinStreakManager>(&panel.GetGameObject(), dataType);
}

}  // namespace content
