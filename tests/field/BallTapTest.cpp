/*
 * Checks what a tap or a hit does to coloured balls placed by hand: which balls form the group,
 * the order they pop in, the score, the booster left behind and the goal counters told. A tap
 * claims its group and scores within the call, while the pops arrive over later frames, so the
 * tests look once right after the tap and again after running the field. The score is read through
 * a static accessor, so it is compared as a difference from its value before the tap.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "app/score/AccessorScoreForObjectData.h"
#include "engine/scene/GameObject.h"
#include "field/NormalColoredBallObject.h"
#include "field/PlacedField.h"
#include "level/FieldRun.h"
#include "ui/IGoalIconReceiver.h"
#include "ui/goals/GoalIconReceiversHolder.h"

using BallField = field_test::PlacedField;
using field_test::RemovedRecorder;
using level_test::AddedRecorder;
using P = PrefabName;

namespace {

// A goal counter that takes icons while it is open.
class CountingReceiver final : public IGoalIconReceiver {
public:
    engine::GameObject* IGetTargetObject() override { return nullptr; }
    std::string GoalObjectStringId() const override { return "red"; }
    // Read at each call, so a test can close a counter just by setting the field.
    bool ICanReceiveIcon() const override { return open; }
    void GoalIconReceived(engine::GameObject* /*objectToRemove*/, const std::string& goalId,
                          float /*delay*/) override {
        received.push_back(goalId);
    }
    bool open = true;
    std::vector<std::string> received;
};

// The product is cut to an integer once, at the end. With a multiplier of 1.5 and 5 points a ball,
// three balls give 22 (from 22.5), where rounding each ball first would give 21.
int GroupScore(PrefabName kind, int amount) {
    return static_cast<int>(AccessorScoreForObjectData::ScoreMultiplier() *
                            static_cast<float>(AccessorScoreForObjectData::GetScoreForObject(kind)) *
                            static_cast<float>(amount));
}

}  // namespace

TEST(BallTap, AGroupOfThreePopsNearestFirstScoresAndSpendsAMove) {
    BallField field;
    // Made far end first, so the registry's order is not the order of the pops.
    NormalColoredBallObject& far = field.Place(P::BallRed, 2.0f, 0.0f);
    NormalColoredBallObject& near = field.Place(P::BallRed, 1.0f, 0.0f);
    NormalColoredBallObject& tapped = field.Place(P::BallRed, 0.0f, 0.0f);
    NormalColoredBallObject& other = field.Place(P::BallBlue, -1.0f, 0.0f);
    RemovedRecorder removals;
    const int scoreBefore = AccessorPlayerData::Score();

    // The balls stand at 0, 1 and 2, so the far one is beyond the tapped ball's own reach of 1.35
    // and joins only through the near one.
    EXPECT_TRUE(tapped.ObjectHitByUser(0.0f));
    EXPECT_EQ(AccessorPlayerData::Score() - scoreBefore, GroupScore(P::BallRed, 3));
    // Keeps the check above from passing as 0 equals 0 if the score table had no entry for the
    // kind.
    EXPECT_GT(GroupScore(P::BallRed, 3), 0);
    // Both are claimed before any pop has happened, which is what makes a second tap on the group
    // fail.
    EXPECT_TRUE(near.IsInUse());
    EXPECT_TRUE(far.IsInUse());
    field.Run().Harness().RunSeconds(1.0);

    ASSERT_EQ(removals.removed.size(), 3u);
    EXPECT_EQ(removals.removed[0].first, &tapped.GetGameObject());
    EXPECT_EQ(removals.removed[1].first, &near.GetGameObject());
    EXPECT_EQ(removals.removed[2].first, &far.GetGameObject());
    EXPECT_EQ(removals.CountOf(&other.GetGameObject()), 0);
    EXPECT_FALSE(other.IsInUse());
}

TEST(BallTap, ALoneBallSquashesSpendsNoMoveAndCanBeTappedAgain) {
    BallField field;
    NormalColoredBallObject& lone = field.Place(P::BallGreen, 0.0f, 0.0f);
    field.Place(P::BallRed, 1.0f, 0.0f);
    RemovedRecorder removals;
    const int scoreBefore = AccessorPlayerData::Score();

    // The red ball one unit away is within reach but of another kind, so the green one still
    // counts as alone.
    EXPECT_FALSE(lone.ObjectHitByUser(0.0f));
    EXPECT_FALSE(lone.IsInUse());
    engine::Transform& container = lone._containerObject.Get()->GetTransform();
    field.Run().Harness().RunSeconds(0.2);
    // The squash plays on the inner container: wider and flatter after 0.2 s, back to its own
    // scale by 0.7 s.
    EXPECT_GT(container.LocalScale().x, 1.05f);
    EXPECT_LT(container.LocalScale().y, 0.95f);
    field.Run().Harness().RunSeconds(0.5);
    EXPECT_NEAR(container.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(container.LocalScale().y, 1.0f, 1e-4f);

    EXPECT_FALSE(lone.ObjectHitByUser(0.0f));
    EXPECT_TRUE(removals.removed.empty());
    EXPECT_EQ(AccessorPlayerData::Score(), scoreBefore);
}

TEST(BallTap, BallsExactlyTheInteractionDistanceApartAreOneGroup) {
    BallField field;
    NormalColoredBallObject& tapped = field.Place(P::BallOrange, 0.0f, 0.0f);
    const float reach = NormalColoredBallObject::DistanceToInteract();
    EXPECT_FLOAT_EQ(reach, 2.0f * 0.5f + 0.35f);
    field.Place(P::BallOrange, reach, 0.0f);
    field.Place(P::BallOrange, 3.0f * reach, 0.0f);  // out of reach of both

    EXPECT_TRUE(tapped.ObjectHitByUser(0.0f));
    // The chain leaves out the tapped ball itself. The neighbour at 1.35 is in; the third ball at
    // 4.05 is 2.7 away from that neighbour and stays out.
    EXPECT_EQ(tapped.BallChain().size(), 1u);
}

TEST(BallTap, AGroupOfTheBoosterSizeLeavesItsBoosterAtTheTappedBall) {
    struct Case {
        int groupSize;
        PrefabName booster;  // Non: none
    };
    // Sizes 3 and 4, and 6 and 7, stand on either side of a change of booster, so a threshold
    // moved by one fails here.
    for (const Case& c : {Case{2, P::Non}, Case{3, P::Non}, Case{4, P::BoosterRow}, Case{6, P::BoosterRow},
                          Case{7, P::BoosterCross}, Case{12, P::BoosterMine}}) {
        SCOPED_TRACE(c.groupSize);
        // A new field for each size, so balls and boosters of the last case cannot join the next
        // group.
        BallField field;
        std::vector<NormalColoredBallObject*> row = field.Row(P::BallPurple, c.groupSize, -3.0f, 1.0f);
        // The second ball is tapped, at x -2, so a booster put at the start of the row (x -3)
        // would be noticed.
        NormalColoredBallObject& tapped = *row[1];
        // Copied before the tap, because the ball is popped by the time the booster is compared
        // with it.
        const engine::Vector3 at = tapped.GetTransform().Position();
        AddedRecorder added;

        EXPECT_TRUE(tapped.ObjectHitByUser(0.0f));
        // Frame by frame, to see the booster where it was put, before physics moves it off the balls.
        std::vector<engine::GameObject*> boosters;
        for (int frame = 0; frame < 30 && boosters.empty(); ++frame) {
            field.Run().Harness().RunFrames(1);
            for (const auto& entry : added.added) {
                // The search ends with the first frame that yields a booster, so rereading the
                // whole list each frame does not collect one twice.
                if (entry.kind != P::BallPurple) boosters.push_back(entry.object);
            }
        }
        if (c.booster == P::Non) {
            EXPECT_TRUE(boosters.empty());
            continue;
        }
        ASSERT_EQ(boosters.size(), 1u);
        EXPECT_EQ(added.added.back().kind, c.booster);
        const engine::Vector3 placed = boosters[0]->GetTransform().Position();
        EXPECT_NEAR(placed.x, at.x, 0.05f);
        EXPECT_NEAR(placed.y, at.y, 0.05f);
    }
}

TEST(BallTap, TwoQuickTapsOnOneGroupPopItOnce) {
    BallField field;
    std::vector<NormalColoredBallObject*> row = field.Row(P::BallBlue, 3);
    RemovedRecorder removals;
    const int scoreBefore = AccessorPlayerData::Score();

    EXPECT_TRUE(row[0]->ObjectHitByUser(0.0f));
    // A second tap before any hit has arrived: on a member, and on the tapped ball itself.
    EXPECT_FALSE(row[2]->ObjectHitByUser(0.0f));
    EXPECT_FALSE(row[0]->ObjectHitByUser(0.0f));
    field.Run().Harness().RunSeconds(1.0);

    // The total and the count for each ball together rule out both a double pop and a missed one.
    EXPECT_EQ(removals.removed.size(), 3u);
    for (NormalColoredBallObject* ball : row) EXPECT_EQ(removals.CountOf(&ball->GetGameObject()), 1);
    EXPECT_EQ(AccessorPlayerData::Score() - scoreBefore, GroupScore(P::BallBlue, 3));
}

TEST(BallTap, AClaimedBallNeitherJoinsNorBridgesAGroup) {
    BallField field;
    std::vector<NormalColoredBallObject*> row = field.Row(P::BallRed, 3);
    row[1]->SetIsInUse(true);  // taken by something else

    // The outer balls are 2 apart, beyond the reach of 1.35, so only the claimed middle ball could
    // have linked them.
    EXPECT_FALSE(row[0]->ObjectHitByUser(0.0f));
    EXPECT_TRUE(row[0]->BallChain().empty());
}

TEST(BallTap, AHitBallPopsAloneAndLeavesNoBooster) {
    BallField field;
    std::vector<NormalColoredBallObject*> row = field.Row(P::BallGreen, 5);
    RemovedRecorder removals;
    AddedRecorder added;
    const int scoreBefore = AccessorPlayerData::Score();

    // A plain hit skips the group search: the neighbours one unit away stay. Tapped groups of 4
    // and of 6 leave a booster, yet nothing is added here.
    row[2]->ObjectHit(0.1f);
    field.Run().Harness().RunSeconds(1.0);

    ASSERT_EQ(removals.removed.size(), 1u);
    EXPECT_EQ(removals.removed[0].first, &row[2]->GetGameObject());
    EXPECT_TRUE(added.added.empty());
    EXPECT_EQ(AccessorPlayerData::Score(), scoreBefore);
}

TEST(BallTap, PoppedBallsReportToTheOpenCountersOfTheirGoal) {
    BallField field;
    CountingReceiver open;
    CountingReceiver closed;
    closed.open = false;
    std::vector<NormalColoredBallObject*> row = field.Row(P::BallRed, 2);
    ASSERT_TRUE(row[0]->GoalStringId().has_value());
    const std::string goal = *row[0]->GoalStringId();
    // The closed counter is registered first, so it is passed over even with the earlier place.
    GoalIconReceiversHolder::Require().RegisterGoalIconReceiverReceiver(goal, &closed);
    GoalIconReceiversHolder::Require().RegisterGoalIconReceiverReceiver(goal, &open);

    EXPECT_TRUE(row[0]->ObjectHitByUser(0.0f));
    field.Run().Harness().RunSeconds(1.0);

    // One icon for each popped ball, the tapped one included.
    EXPECT_EQ(open.received, (std::vector<std::string>{goal, goal}));
    EXPECT_TRUE(closed.received.empty());
}
