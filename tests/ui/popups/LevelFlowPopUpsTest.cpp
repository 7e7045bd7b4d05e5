/*
 * Checks how the level-flow pop-ups lead to one another: play and retry to the game or to buying
 * lives, leave to retry, win and retry to the questionnaire, and the win layer to the win pop-up.
 * Tests open a pop-up through its event, tap real controls and read back what is open, while
 * recorders count the events raised on the way. Where the order matters, a check stands between
 * the tap and the animations. Later fixtures build on the first one, adding booster toggles, the
 * layer shown on a win, and star scores for the result. Level records and player data are set
 * before the pop-up opens, as it shows what it finds then.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "ui/popups/FlowPopUpsFixture.h"
#include "engine/ui/UILabel.h"
#include "level/LevelJsonFile.h"
#include "support/LogCapture.h"
#include "level/LevelStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "ui/popups/ProgressStars.h"
#include "ui/store/StoreOffline.h"
#include "ui/widgets/ButtonWithToggleStates.h"

namespace {

using P = EventsHolderPopUpLayouts;
using uitest::FlowPopUps;

struct LevelFlowPopUps : FlowPopUps {
    // The recorders belong to the fixture, so they start afresh for each test and listen before
    // its body runs.
    apptest::EventRecorder<> loadGame{SceneSwitcherEventHolder::OnLoadSceneGame};
    apptest::EventRecorder<> resetBoosters{EventsHolderPlayerData::OnResetStateBoosters};

    // Sends the current number of lives as a negative change, which leaves zero whatever the count
    // was.
    static void TakeAllLives() {
        EventsHolderPlayerData::ChangeLifeAmount(-AccessorPlayerData::PlayerLifes(), false);
    }
    bool QuestionnaireShown() const { return questionnaire.EnableContentObject()->ActiveSelf(); }
};

// The play and retry pop-ups share their play button.
struct PlayButton : LevelFlowPopUps, testing::WithParamInterface<bool> {
    // The pop-up and its opening event read the same parameter, true for retry and false for play,
    // so they stay a matching pair.
    PopUpLayoutWithBoostersManager& PopUp() {
        if (GetParam()) return retry;
        return play;
    }
    Event<>& Opening() { return GetParam() ? P::OnOpenLayoutRetry : P::OnOpenLayoutPlay; }
};

TEST_P(PlayButton, WithALifeLeftLoadsTheLevelOnceThePopUpHasGone) {
    ASSERT_GE(AccessorPlayerData::PlayerLifes(), 1);
    Open(Opening());
    // A bare tap is used so that the count can be read before the closing animation: the level
    // must not load while the pop-up is still leaving.
    Tap(Control(PopUp(), "Button Play"));
    EXPECT_EQ(loadGame.Count(), 0);
    RunAnimations();
    EXPECT_EQ(loadGame.Count(), 1);
    EXPECT_FALSE(IsOpen(PopUp()));
    EXPECT_FALSE(IsOpen(buyLives));
    EXPECT_EQ(resetBoosters.Count(), 0);  // the chosen boosters stay for the level
}

TEST_P(PlayButton, WithoutLivesOpensBuyLivesAndComesBackAfterThePurchase) {
    TakeAllLives();
    // The coins are exactly the price, so the purchase must also work when nothing is left over.
    SetCoins(StoreOffline::PriceLives);
    Open(Opening());
    TapControl(PopUp(), "Button Play");
    EXPECT_EQ(loadGame.Count(), 0);
    ASSERT_TRUE(IsOpen(buyLives));
    EXPECT_FALSE(IsOpen(PopUp()));
    EXPECT_TRUE(PopUpBackgroundShown());
    // Created after the buy-lives pop-up has opened, so it counts just the purchase.
    apptest::EventRecorder<> refill{EventsHolderLivesManager::OnBuyAllLives};
    TapControl(buyLives, "Button Buy");
    EXPECT_EQ(refill.Count(), 1);
    EXPECT_FALSE(IsOpen(buyLives));
    EXPECT_TRUE(IsOpen(PopUp()));
    // The pop-up that came back still covers the screen, so taps on the field must stay off.
    EXPECT_FALSE(TappingOn());
}

std::string PopUpName(const testing::TestParamInfo<bool>& param) {
    return param.param ? "Retry" : "Play";
}

INSTANTIATE_TEST_SUITE_P(PlayAndRetry, PlayButton, testing::Bool(), PopUpName);

TEST_F(LevelFlowPopUps, ClosingBuyLivesWithoutBuyingReturnsToThePlayPopUp) {
    TakeAllLives();
    Open(P::OnOpenLayoutPlay);
    TapControl(play, "Button Play");
    TapControl(buyLives, "Button Close");
    EXPECT_TRUE(IsOpen(play));
    EXPECT_FALSE(IsOpen(buyLives));
    // Coming back must also use up the stored previous pop-up, so that no stale way back remains.
    EXPECT_TRUE(buyLives.CheckIfPreviousLayoutsIsClear());
}

TEST_F(LevelFlowPopUps, LeavingThePlayPopUpByItsBackgroundClearsTheChosenBoosters) {
    Open(P::OnOpenLayoutPlay);
    // This point near the corner lies outside the window and so hits the background.
    TapAt({20.0f, 20.0f});
    RunAnimations();
    EXPECT_EQ(resetBoosters.Count(), 1);
    EXPECT_FALSE(IsOpen(play));
    EXPECT_TRUE(TappingOn());
}

TEST_F(LevelFlowPopUps, RetryCloseShowsTheQuestionnaireAndClearsTheBoosters) {
    Open(P::OnOpenLayoutRetry);
    TapControl(retry, "Button Close");
    EXPECT_TRUE(QuestionnaireShown());
    EXPECT_EQ(resetBoosters.Count(), 1);
    EXPECT_FALSE(IsOpen(retry));
    EXPECT_EQ(loadGame.Count(), 0);
}

TEST_F(LevelFlowPopUps, WinPopUpOpensOnlyForAWonLevelAndItsBackgroundShowsTheQuestionnaire) {
    // The same event serves lost and won levels, so the flag it carries has to decide whether the
    // pop-up opens.
    EventsHolderCommon::LevelFinishedPopupLaunch(false);
    RunAnimations();
    EXPECT_FALSE(IsOpen(win));
    EventsHolderCommon::LevelFinishedPopupLaunch(true);
    RunAnimations();
    ASSERT_TRUE(IsOpen(win));
    TapAt({20.0f, 20.0f});
    RunAnimations();
    EXPECT_TRUE(QuestionnaireShown());
    EXPECT_FALSE(IsOpen(win));
}

TEST_F(LevelFlowPopUps, LeavingALevelFinishesItAsLostAndOpensRetryOnceClosed) {
    apptest::EventRecorder<bool> finished{EventsHolderCommon::OnLevelFinished};
    Open(P::OnOpenLayoutLeave);
    // The lost result must be reported by the tap itself, while the retry pop-up waits until the
    // leave pop-up has closed. The checks before and after the animations tell the two moments
    // apart.
    Tap(Control(leave, "Button Leave"));
    ASSERT_EQ(finished.Count(), 1);
    EXPECT_FALSE(std::get<0>(finished.calls[0]));
    EXPECT_FALSE(IsOpen(retry));
    RunAnimations();
    EXPECT_FALSE(IsOpen(leave));
    EXPECT_TRUE(IsOpen(retry));
}

}  // namespace

namespace {

// The booster toggles of the play pop-up, tapped for real.
struct BoosterToggles : LevelFlowPopUps {
    const engine::GameObject& Toggle() { return Control(play, "Booster Line"); }
    // The toggle has a child object for each of its looks, named State Buy, State Amount and State
    // Selected; this reads whether the given one is active.
    bool Shows(const std::string& state) {
        return Toggle().GetTransform().Find(state)->GetGameObject().ActiveSelf();
    }
    bool ToggleOn() { return Toggle().GetComponent<ButtonWithToggleStates>()->GetButtonIncludedState(); }
};

TEST_F(BoosterToggles, WithoutStockATapOpensTheBuyPopUpAndThePurchaseComesBackSelected) {
    // There are coins for one purchase and no stock. The first tap therefore must not select the
    // booster; it leads to the shop, and the purchase then selects it without another tap.
    SetCoins(StoreOffline::PriceBoostersLine);
    Open(P::OnOpenLayoutPlay);
    EXPECT_TRUE(Shows("State Buy"));
    TapControl(play, "Booster Line");
    EXPECT_FALSE(AccessorPlayerData::SelectBoosterRow());
    ASSERT_TRUE(IsOpen(buyLine));
    TapControl(buyLine, "Button Buy");
    ASSERT_TRUE(IsOpen(play));
    EXPECT_TRUE(Shows("State Selected"));
    EXPECT_FALSE(Shows("State Buy"));
    EXPECT_TRUE(ToggleOn());
    // The stock was zero, so the amount after one purchase is just what one pack holds.
    EXPECT_EQ(Toggle().GetTransform().Find("State Amount")->Find("Amount")->GetGameObject()
                  .GetComponent<engine::UILabel>()->Text(),
              std::to_string(StoreOffline::AmountBoosters));
}

TEST_F(BoosterToggles, WithStockTapsSelectAndUnselectTheBooster) {
    // Stock makes the same tap act as a switch: the first selects, the second unselects, and the
    // shop stays closed both times.
    EventsHolderPlayerData::ChangeBoosterRowAmount(2);
    Open(P::OnOpenLayoutPlay);
    EXPECT_TRUE(Shows("State Amount"));
    EXPECT_FALSE(ToggleOn());
    TapControl(play, "Booster Line");
    EXPECT_TRUE(AccessorPlayerData::SelectBoosterRow());
    EXPECT_TRUE(Shows("State Selected"));
    EXPECT_FALSE(Shows("State Amount"));
    TapControl(play, "Booster Line");
    EXPECT_FALSE(AccessorPlayerData::SelectBoosterRow());
    EXPECT_TRUE(Shows("State Amount"));
    EXPECT_FALSE(IsOpen(buyLine));
}

TEST_F(BoosterToggles, AnAlreadySelectedBoosterStartsOn) {
    EventsHolderPlayerData::ChangeBoosterRowAmount(1);
    // Selected before the pop-up opens, so the toggle has to take its state from the player data
    // and not from a tap.
    EventsHolderPlayerData::SetStateBoosterLine(true);
    Open(P::OnOpenLayoutPlay);
    EXPECT_TRUE(ToggleOn());
    EXPECT_TRUE(Shows("State Selected"));
}

}  // namespace

namespace {

struct WinLayer : LevelFlowPopUps {
    int cleared = 0;
    apptest::EventRecorder<> blockerUp{EventsHolderBlocker::OnActivateBlocker};
    apptest::EventRecorder<> blockerDown{EventsHolderBlocker::OnDeactivateBlocker};

    // The callback captures this fixture and is held outside it, so the destructor puts an empty
    // one in its place. Otherwise a later win could call into a destroyed fixture.
    WinLayer() { BackLayoutWinEvent::SetClearFieldAfterWin([this] { ++cleared; }); }
    ~WinLayer() override { BackLayoutWinEvent::SetClearFieldAfterWin({}); }
};

TEST_F(WinLayer, HoldsTheFieldBehindTheBlockerUntilTheTapThenOpensTheWinPopUpAndClearsTheField) {
    EXPECT_FALSE(IsOpen(winLayer));
    EventsHolderPanels::ShowWinEvent();
    RunAnimations();
    EXPECT_TRUE(IsOpen(winLayer));
    EXPECT_EQ(blockerUp.Count(), 1);
    EXPECT_FALSE(IsOpen(win));
    // The field must stay as it is while the layer is up; it is cleared once the layer is
    // dismissed.
    EXPECT_EQ(cleared, 0);
    // Dismissing closes the layer, lowers the blocker and clears the field within this call. The
    // win pop-up is checked only after the animations have run.
    EventsHolderPanels::HideWinEvent();  // the tap on the blocker
    EXPECT_FALSE(IsOpen(winLayer));
    EXPECT_EQ(blockerDown.Count(), 1);
    EXPECT_EQ(cleared, 1);
    RunAnimations();
    EXPECT_TRUE(IsOpen(win));
}

}  // namespace

namespace {

// A level record with these star scores.
std::shared_ptr<LevelDataScripObj> LevelRecord(int levelNum, const std::string& keys = "[]") {
    // The smallest record the tests need: LevelRecord(7) parses {"gameLevel": {"key": []}}, a
    // level without star scores.
    const std::string text = R"({"gameLevel": {"key": )" + keys + "}}";
    return std::make_shared<LevelDataScripObj>(
        LevelDataScripObj::Prepare(LevelJsonFile::Parse(text), "Level " + std::to_string(levelNum), levelNum,
                                   std::make_shared<PlayableObjectPrefabHolder>()));
}

TEST_F(LevelFlowPopUps, PlayPopUpShowsTheInspectedLevelsNumber) {
    // The inspected level is set first, because the header is filled in when the pop-up opens.
    LevelStorage::Require().SetInspectedLevel(LevelRecord(7));
    Open(P::OnOpenLayoutPlay);
    EXPECT_EQ(Control(play, "Header").GetComponent<engine::UILabel>()->Text(), "Level 7");
}

// Puts a level with known star scores in storage before the test body runs. The scores are a
// parameter so that a derived fixture can try another set.
struct ResultStars : LevelFlowPopUps {
    explicit ResultStars(const std::string& keys = R"([{"score": 100}, {"score": 200}, {"score": 300}])") {
        LevelStorage::Require().SetCurrentLevel(LevelRecord(1, keys));
    }
    // A star counts as won when its Active child is switched on.
    bool Won(const std::string& star) {
        return Control(win, "Stars").GetTransform().Find(star)->Find("Active")->GetGameObject().ActiveSelf();
    }
};

TEST_F(ResultStars, CumulativeThresholdsDecideTheWonStarsWhichAppearOneAfterAnother) {
    // The scores 100, 200 and 300 add up to thresholds of 100, 300 and 600. A score of 300 meets
    // the second exactly and misses the third; read as separate scores instead of sums, they would
    // give three stars.
    EventsHolderPlayerData::ChangeScoreAmount(300 - AccessorPlayerData::Score());
    EventsHolderCommon::LevelFinishedPopupLaunch(true);
    EXPECT_EQ(Control(win, "Score").GetComponent<engine::UILabel>()->Text(), "Score: 300");
    auto* stars = Control(win, "Stars").GetComponent<ProgressStars>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->ScoreFirstStar(), 100.0f);
    EXPECT_EQ(stars->ScoreSecondStar(), 300.0f);
    EXPECT_EQ(stars->ScoreThirdStar(), 600.0f);
    apptest::EventRecorder<> opened{EventsHolderLayouts::OnOpenedLayout};
    // Steps frame by frame and stops at the frame that reports the opening, so the star delays
    // below are timed from there. The limit of 120 frames keeps a pop-up that fails to open from
    // hanging the test.
    for (int frame = 0; frame < 120 && opened.Count() == 0; ++frame) run.harness.RunFrames(1);
    ASSERT_EQ(opened.Count(), 1);  // counted from the end of the show clip
    // The checks fall at 0.25, 0.35 and 0.45 s after the opening. The second star is already on at
    // 0.45 s, so its 0.4 s also runs from the opening; added to the first star's 0.3 s it would
    // come at 0.7 s.
    run.harness.RunSeconds(0.25);
    EXPECT_FALSE(Won("Star 1"));
    run.harness.RunSeconds(0.1);  // the first star's own delay, 0.3 s
    EXPECT_TRUE(Won("Star 1"));
    EXPECT_FALSE(Won("Star 2"));
    run.harness.RunSeconds(0.1);  // the delay between stars, 0.4 s
    EXPECT_TRUE(Won("Star 2"));
    EXPECT_FALSE(Won("Star 3"));
    // Two more seconds leave ample time for a late third star, so its absence means that it was
    // not won.
    run.harness.RunSeconds(2.0);
    EXPECT_FALSE(Won("Star 3"));
}

}  // namespace

namespace {

struct ResultStarsOfALevelWithOneScore : ResultStars {
    // One score instead of three, to see what becomes of the two stars that have none.
    ResultStarsOfALevelWithOneScore() : ResultStars(R"([{"score": 100}])") {}
};

TEST_F(ResultStarsOfALevelWithOneScore, StarsWithoutAScoreAreLoggedAndCannotBeWon) {
    // The capture must exist before the launch, as the message is logged while the win pop-up is
    // being prepared.
    support::LogCapture log;
    // 5000 is far above the single threshold of 100. If a star without a score were given a
    // threshold of zero, or kept the last sum of 100, it would be won here.
    EventsHolderPlayerData::ChangeScoreAmount(5000 - AccessorPlayerData::Score());
    EventsHolderCommon::LevelFinishedPopupLaunch(true);
    EXPECT_TRUE(log.Contains("star scores instead of 3"));
    // Long enough for the stars to have appeared one after another, so the two that are still off
    // were really refused.
    run.harness.RunSeconds(3.0);
    EXPECT_TRUE(Won("Star 1"));
    EXPECT_FALSE(Won("Star 2"));
    EXPECT_FALSE(Won("Star 3"));
}

}  // namespace
