/*
 * Drives the main view's menu in a running game: the bottom bar, the pager with its five pages,
 * the lives panel, the level label, the store's list and the settings' switches. Input comes as
 * scripted taps and drags or as direct calls to a component, and results are read from the scene,
 * from the stored player data or from the events that HeardEvents wrote down. A slide of the pager
 * takes time, so tests run a second before they ask where it rests. Lives, levels and wins are
 * changed by raising the same events the game listens to.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HeardEvents.h"
#include "MainMenuFixture.h"
#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderMenuLayouts.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILabel.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "support/LogCapture.h"
#include "ui/menu/LayoutsMenuSlider.h"
#include "ui/menu/PanelLives.h"
#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"
#include "ui/menu/PanelMainSceneMenuButtonMapLevelManager.h"

namespace {

using contenttest::GameRun;
using contenttest::HeardEvents;
using contenttest::MainMenuFixture;
using contenttest::ReturningPlayer;

// Pages are counted from zero in the order of the bar's buttons, from Settings at 0 to Teams at 4.
constexpr int MapPage = 2;
constexpr int StorePage = 3;

// Zero means that no level has been inspected, which lets a test show that a tap loaded nothing.
int InspectedLevel() {
    const auto& level = LevelStorage::Require().InspectedLevel();
    return level == nullptr ? 0 : level->LevelNum();
}

std::string LabelText(const std::string& name) {
    return GameRun::Object(name).GetComponent<engine::UILabel>()->Text();
}

// The main view as it comes back from the game view.
void ReturnFromTheGameView(GameRun& run) {
    // The events carry no result: a win or a loss has to be raised before this call.
    SceneSwitcherEventHolder::InitializedSceneGame();
    run.RunSeconds(0.1);
    SceneSwitcherEventHolder::InitializedSceneMain();
}

using MapButton = MainMenuFixture;

// Listens to the map button's two pop-ups.
struct MapButtonPopUps {
    // Tests create this ahead of Begin, so a pop-up that opened during the start would be written
    // down too. It is a local of the test and so unsubscribes before the fixture's run is
    // destroyed.
    MapButtonPopUps() {
        heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutPlay, "OpenLayoutPlay");
        heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutOutOfLevel, "OpenLayoutOutOfLevel");
    }
    HeardEvents heard;
};

TEST_F(MapButton, OnTheMapPageOpensThePlayPopUpForTheHighestAvailableLevel) {
    MapButtonPopUps popUps;
    Begin(7);
    // The same button slides the pager when another page is open, so the test first makes sure
    // that the map is the current one.
    ASSERT_EQ(Pager().IndexActiveLayout(), MapPage);
    ASSERT_TRUE(BarButton("Bar Map").Active());
    Tap("Bar Map");
    EXPECT_EQ(popUps.heard.names, std::vector<std::string>{"OpenLayoutPlay"});
    EXPECT_EQ(InspectedLevel(), 7);
}

TEST_F(MapButton, AwayFromTheMapItOnlySlidesThePagerBack) {
    MapButtonPopUps popUps;
    Begin(7);
    Tap("Bar Store");
    run->RunSeconds(1.0);
    EXPECT_EQ(Pager().IndexActiveLayout(), StorePage);
    EXPECT_TRUE(BarButton("Bar Store").Active());
    EXPECT_FALSE(BarButton("Bar Map").Active());

    Tap("Bar Map");
    run->RunSeconds(1.0);
    EXPECT_EQ(Pager().IndexActiveLayout(), MapPage);
    // The slide back neither opened a pop-up nor loaded a level.
    EXPECT_TRUE(popUps.heard.names.empty());
    EXPECT_EQ(InspectedLevel(), 0);

    // The pager rests on the map now, so the same tap that only slid it before opens the pop-up.
    Tap("Bar Map");
    EXPECT_EQ(popUps.heard.names, std::vector<std::string>{"OpenLayoutPlay"});
}

// The highest playable level is the settings' MaxPossibleToPlayLevel, and no level past the shipped ten can
// be played: either way the out-of-levels pop-up opens and the level inspected before stays.
struct OutOfLevelsCase {
    // Levels 551 and 600 are stopped by the settings' limit of 551 without a log entry. Level 21
    // is below that limit but past the shipped ten, and is the case that logs "cannot be played".
    int maxAvailableLevel;
    bool errorLogged;
};

class MapButtonOutOfLevels : public MainMenuFixture, public testing::WithParamInterface<OutOfLevelsCase> {};

TEST_P(MapButtonOutOfLevels, OpensTheOutOfLevelsPopUpAndLoadsNothing) {
    MapButtonPopUps popUps;
    support::LogCapture log;
    Begin(GetParam().maxAvailableLevel);
    // The cases are written around this value; if the setting changes, the test stops here instead
    // of failing on the pop-ups.
    ASSERT_EQ(AccessorGameSessionSettings::MaxPossibleToPlayLevel(), 551);
    Tap("Bar Map");
    EXPECT_EQ(popUps.heard.names, std::vector<std::string>{"OpenLayoutOutOfLevel"});
    // Still zero: no level was inspected before the tap, and the tap must not change that.
    EXPECT_EQ(InspectedLevel(), 0);
    EXPECT_EQ(log.Contains("cannot be played"), GetParam().errorLogged);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapButtonOutOfLevels,
                         testing::Values(OutOfLevelsCase{551, false}, OutOfLevelsCase{600, false},
                                         OutOfLevelsCase{21, true}));

using BottomBar = MainMenuFixture;

TEST_F(BottomBar, ExactlyOneButtonIsActiveAfterEveryPageChange) {
    Begin(7);
    const std::vector<std::string> buttons{"Bar Settings", "Bar Lives", "Bar Map", "Bar Store", "Bar Teams"};
    // Returns names and not a count, so a failure tells which buttons were active.
    auto activeButtons = [&] {
        std::vector<std::string> active;
        for (const std::string& name : buttons)
            if (BarButton(name).Active()) active.push_back(name);
        return active;
    };
    for (const char* name : {"Bar Lives", "Bar Teams", "Bar Settings"}) {
        Tap(name);
        run->RunSeconds(1.0);
        EXPECT_EQ(activeButtons(), std::vector<std::string>{name});
    }
    // Back from a level the map is current again, and the button of the page left before works at once.
    ReturnFromTheGameView(*run);
    run->RunSeconds(1.0);
    EXPECT_EQ(activeButtons(), std::vector<std::string>{"Bar Map"});
    EXPECT_EQ(Pager().IndexActiveLayout(), MapPage);
    // Settings was the page open before the return, so its button must not still count itself as
    // active and ignore the tap.
    Tap("Bar Settings");
    run->RunSeconds(1.0);
    EXPECT_EQ(Pager().IndexActiveLayout(), 0);
}

// A released drag: how far the view was moved from the active page, in pages, and the page it comes to rest
// on.
struct DragCase {
    // A positive pagesMoved goes towards higher page numbers. From page 2, 0.1 of a page falls
    // back to 2, while 0.3 is enough to reach 3.
    int fromPage;
    float pagesMoved;
    int restsOn;
};

class PagerDrag : public MainMenuFixture, public testing::WithParamInterface<DragCase> {};

TEST_P(PagerDrag, TurnsAtMostOnePageAndAnnouncesWhereItRests) {
    Begin(7);
    LayoutsMenuSlider& pager = Pager();
    pager.SlideToLayout(GetParam().fromPage);
    run->RunSeconds(1.0);
    ASSERT_EQ(pager.IndexActiveLayout(), GetParam().fromPage);
    // Listening starts after the pager has settled on the first page, so that the announcement of
    // this preparing slide is not counted.
    HeardEvents heard;
    heard.Listen(EventsHolderMenuLayouts::OnOpenedLayoutByIndex, "OpenedLayoutByIndex");
    const float from = pager.LayoutsScrollingPositions()[static_cast<std::size_t>(GetParam().fromPage)];
    pager.TouchScrollStarted();
    // BiasLayoutScrolling is the step from one page to the next in the scroll view's normalized
    // position, so a drag of 0.3 pages adds 0.3 of it. The position has to be set between the
    // start and the end of the touch, as a finger would do it.
    pager.SetHorizontalNormalPosition(from + GetParam().pagesMoved * pager.BiasLayoutScrolling());
    pager.TouchScrollEnded();
    run->RunSeconds(1.0);
    EXPECT_EQ(pager.IndexActiveLayout(), GetParam().restsOn);
    EXPECT_NEAR(pager.ScrollRect()->HorizontalNormalizedPosition(),
                pager.LayoutsScrollingPositions()[static_cast<std::size_t>(GetParam().restsOn)], 1e-4);
    // One announcement is expected even if the page stays the same: the drag of 0.1 from page 2
    // gives "OpenedLayoutByIndex 2".
    EXPECT_EQ(heard.names,
              std::vector<std::string>{"OpenedLayoutByIndex " + std::to_string(GetParam().restsOn)});
    EXPECT_TRUE(pager.PositionUpdateAccess() == false);
}

// The first and last pages are covered as well: a drag of -0.1 at page 0 has nowhere to go and
// rests on 0, and a touch on page 4 without movement stays on 4.
INSTANTIATE_TEST_SUITE_P(Drags, PagerDrag,
                         testing::Values(DragCase{MapPage, 0.1f, MapPage}, DragCase{MapPage, 0.3f, StorePage},
                                         DragCase{MapPage, -0.9f, 1}, DragCase{4, 0.0f, 4},
                                         DragCase{0, -0.1f, 0}, DragCase{4, -0.25f, 3}));

TEST(PagerOffset, IsTheDistanceFromTheStartPageInPagesUpToOne) {
    GameRun run(ReturningPlayer(7));
    run.Start();
    LayoutsMenuSlider& pager = MainMenuFixture::Pager();
    HeardEvents heard;
    heard.Listen(EventsHolderMenuLayouts::OnOffsetMainLayout, "Offset");
    const float w = pager.BiasLayoutScrolling();
    const float start = pager.StartPosition();
    // The direction is dropped and the distance ends at one: a quarter page to the left gives
    // 0.25, two pages to the left give 1. The positions are passed straight to the handler, so the
    // view itself need not be able to reach them.
    for (float x : {start, start + 0.5f * w, start - 0.25f * w, start + w, start - 2.0f * w})
        pager.UpdatedScrollPosition({x, 0.0f});
    // HeardEvents writes floats with std::to_string, hence the six decimals, which also hide small
    // rounding errors.
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Offset 0.000000", "Offset 0.500000", "Offset 0.250000",
                                                     "Offset 1.000000", "Offset 1.000000"}));
}

TEST(LivesCountdown, ReadsHoursMinutesAndSeconds) {
    // At most two units are shown: 7260 s is "2h 1m" without seconds, 3599 s is "59m 59s", and
    // below a minute the seconds stand alone. A negative time keeps its sign in front, so -60
    // reads "-1m 0s".
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {3600, "1h 0m"}, {7260, "2h 1m"}, {3599, "59m 59s"}, {60, "1m 0s"},
        {59, "59s"},     {0, "0s"},       {-5, "-5s"},       {-60, "-1m 0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PanelLives::CountdownText(seconds), text) << seconds;
}

using LivesPanel = MainMenuFixture;

TEST_F(LivesPanel, ShowsFullLivesTheRefillCountdownOrInfiniteLives) {
    Begin(7);
    ASSERT_TRUE(GameRun::IsShown("Panel Lives"));
    EXPECT_EQ(LabelText("Lives Amount"), "5");
    EXPECT_EQ(LabelText("Timer Long"), "Full");
    EXPECT_FALSE(GameRun::IsShown("Button Buy Lives"));

    HeardEvents heard;
    heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutBuyLives, "OpenLayoutBuyLives");
    // A hidden button cannot be tapped, so the method is called directly to show that the panel
    // itself refuses to open the pop-up.
    GameRun::Object("Panel Lives").GetComponent<PanelLives>()->OpenLayoutBuyLives();
    EXPECT_TRUE(heard.names.empty());  // the button is hidden

    // Takes all five lives at once, which brings up the buy button and the refill countdown.
    EventsHolderPlayerData::ChangeLifeAmount(-5, false);
    run->RunSeconds(1.1);  // the lives manager's next check
    EXPECT_EQ(LabelText("Lives Amount"), "0");
    EXPECT_TRUE(GameRun::IsShown("Button Buy Lives"));
    EXPECT_TRUE(GameRun::IsShown("Timer Short"));
    EXPECT_FALSE(GameRun::IsShown("Timer Long"));
    const std::string countdown = LabelText("Timer Short");
    // The exact countdown depends on the time that has run, so the test asks just for minutes in
    // it.
    EXPECT_NE(countdown.find('m'), std::string::npos) << countdown;
    Tap("Button Buy Lives");
    EXPECT_EQ(heard.names, std::vector<std::string>{"OpenLayoutBuyLives"});

    EventsHolderPlayerData::ChangeInfinityLifeTimer(7200);
    run->RunSeconds(1.1);
    EXPECT_TRUE(GameRun::IsShown("Infinity"));
    EXPECT_FALSE(GameRun::IsShown("Lives Amount"));
    EXPECT_FALSE(GameRun::IsShown("Button Buy Lives"));
    // A little over a second of the 7200 has gone, so the rest is below two hours and starts with
    // "1h "; the minutes are left out of the comparison.
    EXPECT_EQ(LabelText("Timer Long").substr(0, 3), "1h ");
}

TEST_F(LivesPanel, InfiniteLivesEndingNowCountAsEnded) {
    Begin(7);
    EventsHolderPlayerData::ChangeInfinityLifeTimer(0);  // ends now
    // No frame has run since the timer was set, so both values are equal. That is the border case:
    // the panel has to treat an end time equal to the present as over.
    ASSERT_EQ(AccessorPlayerData::InfinityLifeTimer(), DeviceTimer::CpuSeconds());
    // Called directly, because waiting for the panel's own update would move the clock past the
    // border.
    GameRun::Object("Panel Lives").GetComponent<PanelLives>()->SetPanelState();
    EXPECT_FALSE(GameRun::IsShown("Infinity"));
    EXPECT_TRUE(GameRun::IsShown("Lives Amount"));
}

using MapLevelLabel = MainMenuFixture;

TEST_F(MapLevelLabel, ShowsTheLevelAtOnceAndRisesAfterAWinWithTheSound) {
    HeardEvents heard;
    heard.Listen(EventsHolderMainMenu::OnUpdatedLevelNumber, "UpdatedLevelNumber");
    Begin(7);
    EXPECT_EQ(LabelText("Bar Map Level"), "Lvl 7");
    // The start of the game announces the number once, and the counts further down build on this
    // one.
    EXPECT_EQ(heard.names, std::vector<std::string>{"UpdatedLevelNumber"});

    // Lost: nothing changes, nothing is announced.
    EventsHolderCommon::LevelFinished(false);
    ReturnFromTheGameView(*run);
    run->RunSeconds(1.0);
    // Still the one announcement from the start; the return after a loss adds none.
    EXPECT_EQ(heard.Count("UpdatedLevelNumber"), 1);

    // Won: the number rises after DotProgressionUpdaterAfterWin.
    EventsHolderPlayerData::ChangeMaxAvailableLevel(8);
    EventsHolderCommon::LevelFinished(true);
    ReturnFromTheGameView(*run);
    // Stops 0.1 s short of the configured delay, and the next wait ends 0.1 s past it, so the old
    // and the new number are both seen.
    run->RunSeconds(AccessorGameSessionSettings::DotProgressionUpdaterAfterWin() - 0.1);
    EXPECT_EQ(LabelText("Bar Map Level"), "Lvl 7");
    run->RunSeconds(0.2);
    EXPECT_EQ(LabelText("Bar Map Level"), "Lvl 8");
    EXPECT_EQ(heard.Count("UpdatedLevelNumber"), 2);
}

}  // namespace

namespace {

using contenttest::MainMenuFixture;

// A drag of the pointer from `from` by `by` screen pixels, in ten steps, one a frame.
void Drag(contenttest::GameRun& run, engine::Vector2 from, engine::Vector2 by) {
    // The press gets a frame of its own before the first move, and the moves are spread over
    // frames so that the game sees a gradual drag: 300 pixels arrive as ten steps of 30. The two
    // frames at the end let the release be handled.
    auto& input = engine::InputSystem::Require();
    input.ScriptPress(from);
    run.harness.RunFrames(1);
    for (int i = 1; i <= 10; ++i) {
        input.Script({engine::PointerEvent::Type::MouseMove, 0, from + by * (static_cast<float>(i) / 10.0f)});
        run.harness.RunFrames(1);
    }
    input.ScriptRelease(from + by);
    run.harness.RunFrames(2);
}

using StoreList = MainMenuFixture;

TEST_F(StoreList, PassesSidewaysDragsToThePagerAndScrollsUprightOnesItself) {
    Begin(7);
    Tap("Bar Store");
    run->RunSeconds(1.0);
    ASSERT_EQ(Pager().IndexActiveLayout(), 3);
    auto* list = contenttest::GameRun::Object("Offers").GetComponent<engine::ScrollRect>();
    const float listBefore = list->VerticalNormalizedPosition();

    // An upright drag has to move the list and leave the pager on the store page.
    Drag(*run, Middle("Offers"), {0.0f, 300.0f});
    run->RunSeconds(1.0);
    EXPECT_EQ(Pager().IndexActiveLayout(), 3);
    EXPECT_NE(list->VerticalNormalizedPosition(), listBefore);
    EXPECT_TRUE(list->Enabled());

    // Mostly sideways, with 20 pixels of upward drift as a finger would have. On a screen 1080
    // pixels wide, 500 pixels are about 0.46 of a page, enough to turn from page 3 to page 4.
    Drag(*run, Middle("Offers"), {-500.0f, 20.0f});
    run->RunSeconds(1.0);
    EXPECT_EQ(Pager().IndexActiveLayout(), 4);
    EXPECT_TRUE(BarButton("Bar Teams").Active());
    EXPECT_TRUE(list->Enabled());  // back on for its own drags
}

}  // namespace

namespace {

// Each row has a child called "Toggle", so the search starts at the row to get the right one.
engine::Toggle& Switch(const std::string& row) {
    return *contenttest::GameRun::Object(row)
                .GetTransform()
                .Find("Toggle")
                ->GetGameObject()
                .GetComponent<engine::Toggle>();
}

using SettingsSwitches = contenttest::MainMenuFixture;

TEST_F(SettingsSwitches, ShowTheStoredStateAndStoreTheirChanges) {
    EvilPlayerProgressContainer progress = contenttest::ReturningPlayer(7);
    // Music is off and sounds are on, so the two switches start out different and are then flipped
    // in opposite directions; mixing them up would show in either half of the test.
    progress.music = false;
    Begin(progress);
    EXPECT_FALSE(Switch("Switch Music").IsOn());
    EXPECT_TRUE(Switch("Switch Sounds").IsOn());
    // Sets the switch through its component, so the settings page does not have to be open.
    Switch("Switch Music").SetIsOn(true);
    Switch("Switch Sounds").SetIsOn(false);
    EXPECT_TRUE(AccessorPlayerData::Music());
    EXPECT_FALSE(AccessorPlayerData::Sounds());
}

using PageStrip = contenttest::MainMenuFixture;

// Five pages of the screen's width each, so that every page, its switches too, lines up with the screen.
TEST_F(PageStrip, IsFivePagesOfTheScreenWide) {
    Begin(7);
    engine::RectTransform& strip = engine::RectTransform::Of(GameRun::Object("Layouts Container"));
    // Five times 1080 makes 5400 units for the whole strip.
    EXPECT_FLOAT_EQ(strip.Size().x, 5.0f * 1080.0f);
    Tap("Bar Settings");
    run->RunSeconds(1.0);
    engine::RectTransform& music = engine::RectTransform::Of(GameRun::Object("Switch Music"));
    const engine::Vector3 middle = music.GetTransform().Position();
    const engine::Vector2 onScreen = engine::RectTransformUtility::WorldToScreenPoint(music, middle);
    // With the settings page open, the middle of the switch has to lie between the screen's left
    // and right edges; pages of another width would shift it sideways.
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, 1080.0f);
}

}  // namespace
