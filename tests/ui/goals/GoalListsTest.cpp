/*
 * Checks how goals are listed in the level-goals, play, retry and out-of-moves pop-ups. Each test
 * starts its own run of level 4, raises the event that opens a pop-up, lets time run so that the
 * list is filled, and then reads labels and active states by object name. The level-goals pop-up
 * is already open at the start, so the tests run three seconds first to let it close before
 * another one opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UILabel.h"
#include "level/LevelData.h"
#include "ui/goals/Goal.h"
#include "ui/goals/GoalData.h"
#include "ui/goals/GoalsContainer.h"
#include "ui/goals/GoalsData.h"
#include "ui/goals/GoalsInfo.h"
#include "ui/goals/LevelFourRun.h"

namespace {

using contenttest::GameRun;
using uitest::LevelFourRun;

// The entry must have a child of this name that carries a UILabel.
std::string LabelText(engine::GameObject& entry, const char* name) {
    return entry.GetTransform().Find(name)->GetGameObject().GetComponent<engine::UILabel>()->Text();
}

bool Shown(engine::GameObject& entry, const char* name) {
    return entry.GetTransform().Find(name)->GetGameObject().ActiveSelf();
}

// The list is looked up both while its pop-up is shown and after it has closed, so the search has
// to work in both states.
GoalsInfo& LevelGoalsList() {
    return *GameRun::Object("PopUp Level Goals").GetComponentInChildren<GoalsInfo>(true);
}

TEST(GoalLists, TheLevelGoalsPopUpListsEachGoalWithItsAmountOnceEveryOpening) {
    LevelFourRun level;
    ASSERT_TRUE(GameRun::IsShown("PopUp Level Goals"));
    ASSERT_EQ(LevelGoalsList().Entries().size(), 2u);
    EXPECT_EQ(LabelText(LevelGoalsList().Entries()[0].Get()->GetGameObject(), "Amount"), "15");

    level.run.RunSeconds(3.0);  // it closes by itself
    ASSERT_FALSE(GameRun::IsShown("PopUp Level Goals"));
    // Closing has to empty the list. If the two old entries stayed and the next opening added two
    // more, the last check would count 4.
    EXPECT_TRUE(LevelGoalsList().Entries().empty());
    EventsHolderPopUpLayouts::OpenLayoutLevelGoals();
    level.run.RunSeconds(0.5);
    EXPECT_EQ(LevelGoalsList().Entries().size(), 2u);
}

struct PlayRowCase {
    int levelNum;
    int shownRow;
};

class PlayPopUpGoals : public ::testing::TestWithParam<PlayRowCase> {};

TEST_P(PlayPopUpGoals, ShowTheRowThatFitsTheInspectedLevelsGoals) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);
    const PlayRowCase c = GetParam();
    // The play pop-up follows the inspected level, while the run itself stays on level 4.
    ASSERT_TRUE(LevelData::Require().LoadInspectLevel(c.levelNum));
    EventsHolderPopUpLayouts::OpenLayoutPlay();
    level.run.RunSeconds(0.5);
    ASSERT_TRUE(GameRun::IsShown("PopUp Play"));
    // Just the row whose number equals the goal count may show. For level 6 that is row 3, so rows
    // 1, 2, 4 and 5 must be hidden.
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(GameRun::IsShown("Goals " + std::to_string(row)), row == c.shownRow);
    }
    const auto& slots =
        GameRun::Object("Goals " + std::to_string(c.shownRow)).GetComponent<GoalsContainer>()->Goals();
    ASSERT_EQ(static_cast<int>(slots.size()), c.shownRow);
    for (const auto& slot : slots) EXPECT_NE(slot.Get()->Icon(), nullptr);
}

// Level 4 has two goals, level 6 three and level 10 five.
INSTANTIATE_TEST_SUITE_P(Levels, PlayPopUpGoals,
                         ::testing::Values(PlayRowCase{4, 2}, PlayRowCase{6, 3}, PlayRowCase{8, 4},
                                           PlayRowCase{10, 5}));

TEST(GoalLists, TheRetryPopUpShowsTheInspectedLevelsFullAmounts) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);
    // Four purple goals are collected in the running level first, so a list that showed what is
    // left would read 11 instead of 15.
    for (int i = 0; i < 4; ++i)
        EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::BallPurple);
    EventsHolderPopUpLayouts::OpenLayoutRetry();
    level.run.RunSeconds(0.5);
    auto& list = *GameRun::Object("PopUp Retry").GetComponentInChildren<GoalsData>();
    ASSERT_EQ(list.Entries().size(), 2u);
    for (const auto& entry : list.Entries()) {
        EXPECT_EQ(LabelText(entry.Get()->GetGameObject(), "Amount"), "15");
        EXPECT_FALSE(Shown(entry.Get()->GetGameObject(), "Select"));
    }
}

TEST(GoalLists, TheOutOfMovesPopUpShowsWhatIsLeftAndACollectedGoalAsDone) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);
    // Fifteen purple bring that goal from 15 to 0, which makes it done; four green leave 15 - 4 =
    // 11.
    for (int i = 0; i < 15; ++i)
        EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::BallPurple);
    for (int i = 0; i < 4; ++i)
        EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::BallGreen);
    EventsHolderCommon::OutOfMoves();
    level.run.RunSeconds(0.5);
    ASSERT_TRUE(GameRun::IsShown("PopUp Out Of Moves"));
    auto& list = *GameRun::Object("PopUp Out Of Moves").GetComponentInChildren<GoalsData>();
    ASSERT_EQ(list.Entries().size(), 2u);
    engine::GameObject& purple = list.Entries()[0].Get()->GetGameObject();
    engine::GameObject& green = list.Entries()[1].Get()->GetGameObject();
    EXPECT_FALSE(Shown(purple, "Amount"));
    EXPECT_TRUE(Shown(purple, "Select"));
    EXPECT_TRUE(Shown(green, "Amount"));
    EXPECT_FALSE(Shown(green, "Select"));
    EXPECT_EQ(LabelText(green, "Amount"), "11");
}

}  // namespace
