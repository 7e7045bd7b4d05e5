/*
 * Checks the player data from its construction out of a saved record to its reset at the start of
 * a level. Events go in through the static holders, values come out through the accessor, and a
 * recorder counts the save requests a change causes. Constructing a player replaces the state, so
 * tests do that first and clear the recorder before the step they measure. The level tests add a
 * fake level and a fake goal catalogue, whose contents they set before raising the level-ready
 * event.
 */
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeLevel.h"
#include "ProgressRun.h"
#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerData.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/EventHolder.h"
#include "core/qel/QelInvokerMethods.h"
#include "core/singleton/IReadyToUseExtention.h"
#include "support/LogCapture.h"

namespace {

using P = EventsHolderPlayerData;
using A = AccessorPlayerData;
using Record = EvilPlayerProgressContainer;

struct PlayerDataTest : testing::Test {
    apptest::ProgressRun run;
    apptest::EventRecorder<> saves{P::OnPlayerProgressSaveRequest};
};

// One handled change each: the state before, the event, the value read after, and whether it asks for a save.
TEST_F(PlayerDataTest, EveryEventChangesItsFieldWithinItsBounds) {
    struct Case {
        const char* what;
        std::function<void(Record&)> before;
        std::function<void()> raise;
        // One wide return type lets amounts, 64-bit times and switches share a column; a switch
        // that is on reads as 1.
        std::function<long long()> read;
        long long expected;
        // Most changes ask for one save. Rows that raise two saving events say 2, and the booster
        // choices say 0, as choosing one asks for none.
        int saves = 1;
    };
    // The coin rows cover both ends: 10 - 25 stops at 0, and INT_MAX - 1 + 5 stops at INT_MAX
    // instead of overflowing. The maximum level has no lower bound, so 0 is taken as given.
    const std::vector<Case> cases = {
        {"coins clamp at 0", [](Record& r) { r.Coins = 10; }, [] { P::ChangeCoinAmount(-25); },
         [] { return A::Coins(); }, 0},
        {"coins grow", [](Record& r) { r.Coins = 10; }, [] { P::ChangeCoinAmount(15); },
         [] { return A::Coins(); }, 25},
        {"coins saturate", [](Record& r) { r.Coins = INT_MAX - 1; }, [] { P::ChangeCoinAmount(5); },
         [] { return A::Coins(); }, INT_MAX},
        {"lives stop at 0", [](Record& r) { r.lifeAmount = 0; }, [] { P::ChangeLifeAmount(-1, true); },
         [] { return A::PlayerLifes(); }, 0},
        {"life timer is set", [](Record&) {}, [] { P::ChangeLifeTimer(123456); },
         [] { return A::LifeTimer(); }, 123456},
        {"score clamps at 0", [](Record&) {}, [] { P::ChangeScoreAmount(-5); }, [] { return A::Score(); }, 0},
        {"moves clamp at 0", [](Record&) {}, [] { P::ChangeMovesAmount(-1); },
         [] { return A::MovesRemain(); }, 0},
        {"row boosters", [](Record& r) { r.Booster1 = 1; }, [] { P::ChangeBoosterRowAmount(-3); },
         [] { return A::BoosterRow(); }, 0},
        {"cross boosters", [](Record&) {}, [] { P::ChangeBoosterCrossAmount(2); },
         [] { return A::BoosterCross(); }, 2},
        {"mine boosters", [](Record&) {}, [] { P::ChangeBoosterMineAmount(4); },
         [] { return A::BoosterMine(); }, 4},
        {"pistols", [](Record& r) { r.Pistol = 2; }, [] { P::ChangePowerUpsPistolAmount(-5); },
         [] { return A::Pistol(); }, 0},
        {"rockets", [](Record&) {}, [] { P::ChangePowerUpsRocketsAmount(3); }, [] { return A::Rocket(); }, 3},
        {"fans", [](Record&) {}, [] { P::ChangePowerUpsFanAmount(1); }, [] { return A::Fan(); }, 1},
        {"max level has no bound", [](Record&) {}, [] { P::ChangeMaxAvailableLevel(0); },
         [] { return A::MaxAvailableLevel(); }, 0},
        {"music", [](Record&) {}, [] { P::ChangeMusicVolume(false); }, [] { return A::Music(); }, 0},
        {"sounds", [](Record&) {}, [] { P::ChangeSoundsVolume(false); }, [] { return A::Sounds(); }, 0},
        {"terms", [](Record&) {}, [] { P::ChangeTermsValue(true); }, [] { return A::Terms(); }, 1},
        {"win streak caps at 3", [](Record& r) { r.winStreakCount = 3; }, [] { P::ChangeWinStreakCount(1); },
         [] { return A::WinStreakCount(); }, 3},
        {"win streak floors at 0", [](Record& r) { r.winStreakCount = 1; },
         [] {
             // From 1 the first step reaches 0 and the second is held there. The held step still
             // asks for a save, hence the 2 at the end of this row.
             P::ChangeWinStreakCount(-1);
             P::ChangeWinStreakCount(-1);
         },
         [] { return A::WinStreakCount(); }, 0, 2},
        {"levels passed", [](Record&) {}, [] { P::OnPlixPlixPassedLevel(true); },
         [] { return A::OnPlixPlixLevelsPassed(); }, 1},
        {"questionnaire", [](Record&) {}, [] { P::OnPlixPlixLevelsQuestionnaire(true); },
         [] { return A::OnPlixPlixLevelsQuestionnaire(); }, 1},
        {"row booster choice", [](Record&) {}, [] { P::SetStateBoosterLine(true); },
         [] { return A::SelectBoosterRow(); }, 1, 0},
        {"cross booster choice", [](Record&) {}, [] { P::SetStateBoosterCross(true); },
         [] { return A::SelectBoosterCross(); }, 1, 0},
        {"mine booster choice", [](Record&) {}, [] { P::SetStateBoosterMine(true); },
         [] { return A::SelectBoosterMine(); }, 1, 0},
        {"choices reset", [](Record&) {},
         [] {
             // Chosen first, because without that a reset that did nothing would pass as well.
             P::SetStateBoosterMine(true);
             P::ResetStateBoosters();
         },
         [] { return A::SelectBoosterMine(); }, 0, 0},
        {"level finished", [](Record&) {}, [] { EventsHolderCommon::LevelFinished(true); },
         [] { return A::LastPlayedLevelWinStatus(); }, 1},
        {"gift timer taken", [](Record&) {}, [] { EventsHolderCommon::GiftTimerTaken(true); },
         [] { return A::GiftTimerClaimStatus(); }, 1},
        {"gift level", [](Record&) {}, [] { EventsHolderCommon::ChangeLevelOfGiftReceived(12); },
         [] { return A::LevelOfGiftReceived(); }, 12},
        {"stage", [](Record&) {}, [] { EventsHolderPlayableObject::ChangedStage(3); },
         [] { return A::Stage(); }, 3},
        {"shown first time", [](Record&) {}, [] { EventsHolderCommon::ChangeShownFirstTime(true); },
         [] { return A::ShownFirstTime(); }, 1},
        {"balls collected", [](Record&) {}, [] { EventsHolderCommon::ChangeAmountBallsCollected(44); },
         [] { return A::AmountBallsCollected(); }, 44},
        {"ads removed", [](Record&) {}, [] { P::ChangeAdsRemovedValue(true); },
         [] { return A::AdsRemoved(); }, 1},
        {"daily chest", [](Record&) {}, [] { P::ChangeDailyAdsChestRewardClaim(true); },
         [] { return A::DailyAdsChestRewardClaim(); }, 1},
        {"paused", [](Record&) {}, [] { P::ChangeApplicationPauseState(true); },
         [] { return A::ApplicationPaused(); }, 1},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps one row's change out of the next one's result.
        run.ConstructPlayer(c.before);
        // Cleared after constructing, so the count covers just the raised event.
        saves.calls.clear();
        c.raise();
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(saves.Count(), c.saves) << c.what;
    }
}

TEST_F(PlayerDataTest, ChangesAnnounceThemselvesWhereTheGameListens) {
    run.ConstructPlayer();
    // Listed here are the changes that are also announced to the rest of the game; they are
    // counted apart from the save requests.
    apptest::EventRecorder<> lives{P::OnUpdatedLifesAmount}, pistol{P::OnUpdatedPowerUpsPistolAmount},
        rockets{P::OnUpdatedPowerUpsRocketsAmount}, fan{P::OnUpdatedPowerUpsFanAmount},
        music{P::OnChangedMusicVolume}, sounds{P::OnChangedSoundsVolume},
        infinity{P::OnUpdatedInfinityLifeTimer};
    P::ChangeLifeAmount(1, false);
    P::ChangePowerUpsPistolAmount(1);
    P::ChangePowerUpsRocketsAmount(1);
    P::ChangePowerUpsFanAmount(1);
    P::ChangeMusicVolume(true);
    P::ChangeSoundsVolume(true);
    P::ChangeInfinityLifeTimer(10);
    // The recorders share one type, so a single loop can check that none stayed silent or fired
    // twice.
    for (const auto* recorder : {&lives, &pistol, &rockets, &fan, &music, &sounds, &infinity}) {
        EXPECT_EQ(recorder->Count(), 1);
    }
}

TEST_F(PlayerDataTest, InfiniteLivesExtendFromTheLaterOfTheirEndAndNow) {
    const std::int64_t now = DeviceTimer::CpuSeconds();
    // The infinite lives ended an hour ago. Adding an hour to that old end would give just the
    // present moment, so the time must count from now.
    run.ConstructPlayer([&](Record& r) { r.infinityLifeTimerTotalSec = now - 3600; });
    P::ChangeInfinityLifeTimer(3600);
    EXPECT_EQ(A::InfinityLifeTimer(), now + 3600);
    // Still running for 100 seconds, so the new hour is added to that end and the bought time is
    // not lost: 100 + 3600 = 3700.
    run.ConstructPlayer([&](Record& r) { r.infinityLifeTimerTotalSec = now + 100; });
    P::ChangeInfinityLifeTimer(3600);
    EXPECT_EQ(A::InfinityLifeTimer(), now + 3700);
}

TEST_F(PlayerDataTest, ConstructTakesTheRecordAndMakesTheDataReady) {
    // Before Construct the object exists but holds no record yet, and it must say so to code that
    // waits for it.
    EXPECT_FALSE(IReadyToUseExtention::IsReadyToUse(*run.playerData));
    run.ConstructPlayer([](Record& r) {
        // The gift levels are optional in the record; this leaves them absent to reach the
        // fallback.
        r.unlockGiftLevels.reset();
        r.keyProgress = std::vector<int>{1, 2};
        r.SetPlayerMaxAvailableLevel(37);
        r.lifeAmount = 3;
    });
    EXPECT_TRUE(IReadyToUseExtention::IsReadyToUse(*run.playerData));
    EXPECT_EQ(A::UnlockGiftLevels(), std::vector<int>{0}) << "a record without gift levels gives a list of 0";
    EXPECT_EQ(A::StarList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(A::MaxAvailableLevel(), 37);
    EXPECT_EQ(A::PlayerLifes(), 3);
    // Loading must not count as a change, or a start would write back what it had just read.
    EXPECT_EQ(saves.Count(), 0) << "constructing asks for no save";
}

TEST_F(PlayerDataTest, RecordWithoutALevelStartsAtLevelOne) {
    support::LogCapture log;
    // Calls Construct directly with a bare record that has had no level set. The level becomes 1,
    // and one warning reports it.
    run.playerData->Construct(Record{});
    EXPECT_EQ(A::MaxAvailableLevel(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

struct LevelResetTest : PlayerDataTest {
    LevelResetTest() {
        // The level and the catalogue are members declared further down, yet they already exist
        // here, since member initializers run before the constructor body.
        run.playerData->SetCurrentLevelScripObj(level);
        run.playerData->SetGoalCatalogue(catalogue);
        run.ConstructPlayer();
        // Filled in after the catalogue was handed over; this works because the player data and
        // the test share the same object.
        catalogue->goalIds[PrefabName::BallRed] = {"red"};
        // Two ids for one kind, so a test can make the second one the goal and check that it is
        // found.
        catalogue->goalIds[PrefabName::Starfish] = {"star", "starfish"};
        catalogue->goalIds[PrefabName::Stone] = {"stone"};
    }
    std::shared_ptr<apptest::FakeLevel> level = std::make_shared<apptest::FakeLevel>();
    std::shared_ptr<apptest::FakeCatalogue> catalogue = std::make_shared<apptest::FakeCatalogue>();
};

TEST_F(LevelResetTest, LevelReadyResetsGoalsScoreMovesAndStageAndTheBuffer) {
    std::vector<int> invoked;
    // Reads the event's variable while the event is being raised, which shows the amount that was
    // sent and not the total it led to.
    Qel::Action scoreSeen([&] {
        invoked.push_back(
            EventHolder::GetInvokerVarDictionary("OnChangeScoreAmount")->at("ScoreValue")->Int());
    });
    Qel::Action movesSeen([&] {
        invoked.push_back(
            EventHolder::GetInvokerVarDictionary("OnMovesAmountChanged")->at("MoveValue")->Int());
    });
    EventHolder::Subscribe("OnChangeScoreAmount", scoreSeen, true);
    EventHolder::Subscribe("OnMovesAmountChanged", movesSeen, true);
    // Leaves the buffer at 1250 points and 3 moves, as an earlier level would, so the reset has
    // something to undo.
    QelInvokerMethods::Invoke("OnChangeScoreAmount", 1250);
    QelInvokerMethods::Invoke("OnMovesAmountChanged", 3);
    // The player data keeps a score of its own, here 700, apart from the buffer's 1250. The reset
    // must bring both to zero.
    P::ChangeScoreAmount(700);
    invoked.clear();
    // The score change above asked for a save, which must not count toward the reset.
    saves.calls.clear();

    level->goalIds = {"red", "star"};
    level->goalAmounts = {10, 2};
    level->moves = 25;
    level->firstStage = 1;
    EventsHolderCommon::LevelReadyToLaunch();

    // The buffer takes amounts to add, not new values, so the reset sends differences: 0 - 1250
    // for the score, then 25 - 3 for the moves.
    EXPECT_EQ(invoked, (std::vector<int>{-1250, 22}));
    EXPECT_EQ(AccessorPlayerDataBuffer::Score(), 0);
    EXPECT_EQ(AccessorPlayerDataBuffer::MovesRemain(), 25);
    EXPECT_EQ(A::Score(), 0);
    EXPECT_EQ(A::MovesRemain(), 25);
    // The level's first stage of 1 becomes stage 0 in the player data.
    EXPECT_EQ(A::Stage(), 0);
    EXPECT_EQ(A::GoalObjectsId(), (std::vector<std::string>{"red", "star"}));
    EXPECT_EQ(A::GetAmountToCollect("red"), 10);
    EXPECT_EQ(A::GetAmountToCollect("star"), 2);
    EXPECT_FALSE(A::GoalCollected());
    // One reset asks for four saves; the test with faulty goals below expects the same number.
    EXPECT_EQ(saves.Count(), 4);
    // Both actions capture local variables, so they must be unsubscribed before the test returns.
    EventHolder::UnsubscribeEvent(scoreSeen);
    EventHolder::UnsubscribeEvent(movesSeen);
}

TEST_F(LevelResetTest, ReceivedGoalObjectsCountUnderTheFirstGoalIdOfTheirKind) {
    // The catalogue lists "star" before "starfish" for this kind, but "star" is no goal here, so
    // the count has to go to the second id.
    level->goalIds = {"starfish", "red"};
    level->goalAmounts = {1, 2};
    EventsHolderCommon::LevelReadyToLaunch();
    saves.calls.clear();

    EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::Stone);
    EXPECT_EQ(saves.Count(), 0) << "a kind that is no goal of the level changes nothing";
    EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::Starfish);
    EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::Starfish);
    // One was required and two arrived: 1 - 2 = -1. The surplus is kept visible and not cut off at
    // zero.
    EXPECT_EQ(A::GetAmountToCollect("starfish"), -1) << "more than required goes below 0";
    EXPECT_EQ(run.playerData->GetAmountCollected("starfish"), 2);
    // Red still lacks both of its balls; extra starfish do not make up for another goal.
    EXPECT_FALSE(A::GoalCollected());
    EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::BallRed);
    EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::BallRed);
    // A goal that went below zero counts as met, so the level is complete with starfish at -1 and
    // red at 0.
    EXPECT_TRUE(A::GoalCollected());
    // Two starfish and two red balls, one save request for each; the stone added none.
    EXPECT_EQ(saves.Count(), 4);
    const std::vector<std::string> ids{"stone", "red", "starfish"};
    // "stone" is skipped as it is no goal, and "red" answers with 2 - 2 = 0. Had the search gone
    // on to "starfish", the result would be -1.
    EXPECT_EQ(A::GetAmountToCollect(ids), 0) << "the first id that is a goal answers";
}

TEST_F(LevelResetTest, LevelWithoutGoalsIsCollectedAtOnce) {
    // The fake level starts with empty goal lists, so nothing is left to collect from the first
    // moment.
    EventsHolderCommon::LevelReadyToLaunch();
    EXPECT_TRUE(A::GoalCollected());
    // An id that is no goal reads as 0 left, the same as a finished goal.
    EXPECT_EQ(A::GetAmountToCollect("red"), 0);
}

TEST_F(LevelResetTest, RepeatedGoalOrMissingAmountIsLoggedAndTheResetCompletes) {
    support::LogCapture log;
    // Ids and amounts are matched by position: the second "red" is a repeat, so its 9 is dropped,
    // and "star" at the third position has no amount. That makes the two errors.
    level->goalIds = {"red", "red", "star"};
    level->goalAmounts = {4, 9};
    level->moves = -3;
    EventsHolderCommon::LevelReadyToLaunch();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(A::GetAmountToCollect("red"), 4) << "the first amount of a repeated goal is kept";
    // The goal without an amount does not take over the unused 9.
    EXPECT_EQ(A::GetAmountToCollect("star"), 0);
    // The level's -3 moves are raised to 0, in the player data and in the buffer alike.
    EXPECT_EQ(A::MovesRemain(), 0);
    EXPECT_EQ(AccessorPlayerDataBuffer::MovesRemain(), 0);
    // The full number of save requests shows that the reset went on past both errors to its end.
    EXPECT_EQ(saves.Count(), 4);
}

}  // namespace
