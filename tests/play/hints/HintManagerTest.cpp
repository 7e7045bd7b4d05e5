/*
 * Checks which balls get hint animations on a real level: neighbours of one colour form groups,
 * big enough groups breathe in a passive hint, and now and then one is picked for an active hint.
 * Tests lay rows of motionless balls, let the game run so that the manager makes its periodic
 * passes, then read its groups and counters or the balls' current animations. Timing is part of
 * what is tested, because a ball joins a group only after it has matured and active hints keep a
 * minimum distance in time.
 */
#include "play/hints/HintManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "field/NormalColoredBallObject.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "play/PlayableObjectSpawner.h"

using P = PrefabName;
using Anim = BallAnimationDataHolder::AnimationType;

namespace {

// Both stages ask for no balls, so the groups found consist of the rows a test lays.
const std::string kEmptyLevel = level_test::LevelText(
    level_test::TwoStages(R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [])"));

// A built level without balls of its own, on which the test lays rows of balls held still.
class HintField : public ::testing::Test {
protected:
    void SetUp() override {
        run.Launch(kEmptyLevel, 5);
        run.Harness().RunFrames(1);
    }

    // `count` balls of the kind in a row from (x, y), one unit apart: neighbours of each other.
    std::vector<NormalColoredBallObject*> Row(P kind, int count, float x, float y) {
        std::vector<NormalColoredBallObject*> balls;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
            object.GetTransform().SetPosition({x + static_cast<float>(i), y, 0.0f});
            auto* ball = object.GetComponent<NormalColoredBallObject>();
            // Without this, physics could move the balls, and the spacing that makes them
            // neighbours would be lost.
            ball->ChangeRigidBodyDynamicState(false);
            balls.push_back(ball);
        }
        return balls;
    }

    static std::vector<Anim> Animations(const std::vector<NormalColoredBallObject*>& balls) {
        std::vector<Anim> animations;
        for (const auto* ball : balls) animations.push_back(ball->CurrentAnimation());
        return animations;
    }

    // Either hint counts, since a group that qualifies may be in its active or its passive phase
    // when the test looks. An empty list gives true.
    static bool AllHinted(const std::vector<NormalColoredBallObject*>& balls) {
        for (const auto* ball : balls) {
            const Anim animation = ball->CurrentAnimation();
            if (animation != Anim::HintPassive && animation != Anim::HintActive) return false;
        }
        return true;
    }

    level_test::FieldRun run;
};

}  // namespace

TEST_F(HintField, BallsOfAGroupBigEnoughForABoosterAreHintedAndSmallGroupsIdle) {
    // Pins the threshold the rows are built around: four balls just reach it and three just miss.
    // A change of the settings then fails here and not in the hint checks.
    ASSERT_EQ(AccessorGameSessionSettings::BallAmountToSpawnBooster().front(), 4);
    const auto four = Row(P::BallRed, 4, -6.0f, 0.0f);
    const auto three = Row(P::BallBlue, 3, 2.0f, 0.0f);
    const auto alone = Row(P::BallRed, 1, 6.5f, 0.0f);  // the red row's colour, out of its reach
    // Two seconds cover the balls' appearance and at least one pass after it.
    run.Harness().RunSeconds(2.0);
    HintManager& hints = HintManager::Require();
    ASSERT_TRUE(hints.ReadyToUse());
    // The lone ball counts as a group of one, so there are three groups, of which one is big.
    ASSERT_EQ(hints.BallGroups().size(), 3u);
    EXPECT_EQ(hints.NumberOfBigGroups(), 1);
    EXPECT_TRUE(AllHinted(four));
    EXPECT_EQ(Animations(three), std::vector<Anim>(3, Anim::Idle));
    EXPECT_EQ(alone.front()->CurrentAnimation(), Anim::Idle);
}

TEST_F(HintField, ABallInUseJoinsNoGroupAndGetsNoHint) {
    auto four = Row(P::BallRed, 4, -2.0f, 0.0f);
    run.Harness().RunFrames(1);
    // The last of the row is claimed, as by a tap: the three others are too few for a hint.
    four.back()->SetIsInUse(true);
    // The claimed ball stood at the end of the row, so the other three are still neighbours and
    // fail by number alone, not because the row was split.
    run.Harness().RunSeconds(2.0);
    HintManager& hints = HintManager::Require();
    EXPECT_EQ(hints.NumberOfBigGroups(), 0);
    EXPECT_EQ(Animations({four[0], four[1], four[2]}), std::vector<Anim>(3, Anim::Idle));
    EXPECT_NE(four.back()->CurrentAnimation(), Anim::HintPassive);
    EXPECT_NE(four.back()->CurrentAnimation(), Anim::HintActive);
}

TEST_F(HintField, ABallStillAppearingBelongsToNoGroup) {
    Row(P::BallGreen, 4, -2.0f, 0.0f);
    HintManager& hints = HintManager::Require();
    run.Harness().RunSeconds(2.0);
    // Just after a pass, wait most of the period and add a fifth ball: the next pass comes within its
    // maturity age (the appearance clip and a hundredth).
    const int passes = hints.Passes();
    while (hints.Passes() == passes) run.Harness().RunFrames(1);
    // The next pass must find the fifth ball younger than this age. It is added 0.6 s after a
    // pass, so the age has to exceed what is then left of the period.
    ASSERT_GT(hints.MaturityAge(), 0.15f);
    run.Harness().RunSeconds(0.6);
    // At x = 2 it extends the row that runs from -2 to 1, so its age alone can keep it out of the
    // group.
    Row(P::BallGreen, 1, 2.0f, 0.0f);
    while (hints.Passes() == passes + 1) run.Harness().RunFrames(1);
    ASSERT_EQ(hints.BallGroups().size(), 1u);
    EXPECT_EQ(hints.BallGroups().front().BallObjectjList.size(), 4u);
    while (hints.Passes() == passes + 2) run.Harness().RunFrames(1);
    ASSERT_EQ(hints.BallGroups().size(), 1u);
    EXPECT_EQ(hints.BallGroups().front().BallObjectjList.size(), 5u) << "grown up, it joins";
}

TEST_F(HintField, AnActiveHintIsChosenAtMostOnceEveryFiveSeconds) {
    Row(P::BallRed, 4, -6.0f, 0.0f);
    Row(P::BallBlue, 4, 1.0f, 0.0f);
    HintManager& hints = HintManager::Require();
    std::vector<double> choices;
    // No game time is negative, so the first frame notes whatever time the manager holds.
    double last = -1.0;
    // Twenty seconds at 60 frames each, looked at after every frame so that no choice slips by.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        run.Harness().RunFrames(1);
        if (hints.HintActivatedLastTime() != last) {
            last = hints.HintActivatedLastTime();
            choices.push_back(last);
        }
    }
    // Four entries leave at least two gaps to compare below.
    ASSERT_GE(choices.size(), 4u);
    // Starts at 2 because the first entry may be the manager's initial value and not a choice,
    // which would make the first gap meaningless.
    for (std::size_t i = 2; i < choices.size(); ++i) {
        EXPECT_GE(choices[i] - choices[i - 1], 5.0);
        EXPECT_LT(choices[i] - choices[i - 1], 6.0) << "the next pass after five seconds chooses";
    }
}

// The active hint beats and ends; the balls then breathe in the passive hint, a scale the player can see.
TEST_F(HintField, AnActiveHintEndsInAVisiblePassiveHint) {
    // With a single group on the field, an active hint can fall on no other.
    const auto four = Row(P::BallRed, 4, -2.0f, 0.0f);
    // The hint scales this child, not the ball's own transform.
    const engine::Transform* sprites = four.front()->GetTransform().Find("Sprites");
    ASSERT_NE(sprites, nullptr);
    bool activeSeen = false;
    double activeSince = 0.0;
    double longestActive = 0.0;
    float largestPassive = 0.0f;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        run.Harness().RunFrames(1);
        const double now = run.Harness().Runtime().GameTime();
        const Anim animation = four.front()->CurrentAnimation();
        if (animation == Anim::HintActive) {
            // The start is taken anew for each active spell, so `longestActive` measures one spell
            // and not the sum of several. A spell seen in a single frame counts as 0.
            if (!activeSeen) activeSince = now;
            activeSeen = true;
            longestActive = std::max(longestActive, now - activeSince);
        } else {
            activeSeen = false;
        }
        if (animation == Anim::HintPassive)
            largestPassive = std::max(largestPassive, sprites->LocalScale().x);
    }
    EXPECT_GT(longestActive, 0.0) << "an active hint was played";
    EXPECT_LT(longestActive, 2.0) << "and it ended";
    // The largest scale over the whole run is used, since the breathing passes through smaller
    // ones as well.
    EXPECT_GT(largestPassive, 1.03f);
}

TEST_F(HintField, TheHintsComeBackOnTheLevelAfterAWin) {
    Row(P::BallRed, 4, -2.0f, 0.0f);
    run.Harness().RunSeconds(2.0);
    // Takes the game through the win summary and back while the hints are running, before the
    // level is launched again.
    AccessorGameSessionSettings::SetGameProcessState(GameProcessState::GameSummaryWin);
    run.Harness().RunSeconds(1.5);
    AccessorGameSessionSettings::SetGameProcessState(GameProcessState::Game);
    run.Launch(kEmptyLevel, 5);
    // Laid after the launch, so these balls belong to the new level; hints on them show that the
    // manager picked up its work again.
    const auto four = Row(P::BallBlue, 4, -2.0f, 0.0f);
    run.Harness().RunSeconds(2.0);
    EXPECT_TRUE(AllHinted(four));
}
