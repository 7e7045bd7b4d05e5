/*
 * Follows a collected goal from the ball, through its flying icon, to the cell in the goals panel,
 * and on to the check mark and the win event. The player's amount drops as soon as the ball is
 * removed, while the cell keeps an amount of its own that drops when the icon lands. Icons find
 * their cells through GoalIconReceiversHolder, so a cell has to be registered while it can
 * receive. Tests about counting call GoalIconReceived directly and skip the flight. The
 * LevelFourRun at the top of each test provides the level whose cells and balls are used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/player/AccessorPlayerData.h"
#include "content/HeardEvents.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "field/NormalColoredBallObject.h"
#include "play/PlayableObjectSpawner.h"
#include "ui/goals/GoalIconFlyingObject.h"
#include "ui/goals/GoalIconReceiversHolder.h"
#include "ui/goals/LevelFourRun.h"
#include "ui/goals/PanelGameplayGoal.h"
#include "ui/goals/PanelGameplayGoals.h"
#include "ui/widgets/InformationState.h"
#include "ui/widgets/InformationStateCounter.h"

namespace {

using uitest::LevelFourRun;

// Reads the widget's own active flag, so the answer does not depend on whether its parents are
// active.
bool CounterShown(const PanelGameplayGoal& cell) {
    return cell._stateCounter.Get()->GetGameObject().ActiveSelf();
}

bool CheckMarkShown(const PanelGameplayGoal& cell) {
    return cell._stateCheckMark.Get()->GetGameObject().ActiveSelf();
}

// An icon that has landed and been parked is not found, so an empty list means that nothing is in
// the air.
std::vector<GoalIconFlyingObject*> IconsInFlight() {
    return engine::FindObjectsOfType<GoalIconFlyingObject>();
}

TEST(GoalCells, OneCellPerGoalOfTheLevelRegisteredAtTheLevelsAmount) {
    LevelFourRun level;
    PanelGameplayGoals& goals = LevelFourRun::Goals();
    ASSERT_EQ(goals.Goals().size(), 2u);
    // Counts the goals still open: 2 at the start, and 0 when the win is raised.
    EXPECT_EQ(goals.CounterCollectedGoals(), 2);
    for (const char* id : {"purple", "green"}) {
        SCOPED_TRACE(id);
        PanelGameplayGoal& cell = LevelFourRun::Cell(id);
        EXPECT_EQ(cell.Amount(), 15);
        EXPECT_EQ(LevelFourRun::CounterText(cell), "15");
        EXPECT_TRUE(CounterShown(cell));
        EXPECT_FALSE(CheckMarkShown(cell));
        EXPECT_TRUE(GoalIconReceiversHolder::Require().IsRegistered(&cell));
    }
}

TEST(GoalCells, AnIconFliesFromTheCollectedBallAndCountsTheCellDownOnArrival) {
    LevelFourRun level;
    PanelGameplayGoal& purple = LevelFourRun::Cell("purple");
    NormalColoredBallObject& ball = LevelFourRun::BallOnField(PrefabName::BallPurple);
    // A copy taken before the removal, because both the route and the icon's climb are measured
    // from where the ball was.
    const engine::Vector3 start = ball.GetTransform().Position();
    ASSERT_TRUE(IconsInFlight().empty());

    ball.RemoveSelf(ball._goalIconSprite, 0.0f, PrefabName::Non);

    // The player's goal counts at once; the cell waits for its icon.
    EXPECT_EQ(AccessorPlayerData::GetAmountToCollect("purple"), 14);
    EXPECT_EQ(purple.Amount(), 15);
    std::vector<GoalIconFlyingObject*> icons = IconsInFlight();
    ASSERT_EQ(icons.size(), 1u);
    GoalIconFlyingObject& icon = *icons.front();
    ASSERT_TRUE(icon.FlownSpline().has_value());
    const engine::Spline& route = *icon.FlownSpline();
    const engine::Vector3 target = GoalIconFlyingObjectAbstract::TargetWorldPosition(purple.GetGameObject());
    // The first point of the route has to be the ball's place and the last one the cell's place in
    // the world.
    EXPECT_NEAR(route.GetPosition(0).x, start.x, 0.01f);
    EXPECT_NEAR(route.GetPosition(0).y, start.y, 0.01f);
    EXPECT_NEAR(route.GetPosition(route.GetPointCount() - 1).x, target.x, 0.01f);
    EXPECT_NEAR(route.GetPosition(route.GetPointCount() - 1).y, target.y, 0.01f);
    // The cell sits in the top bar: its point in the world is above the field's middle.
    EXPECT_GT(target.y, start.y);

    level.run.RunSeconds(0.4);
    EXPECT_EQ(purple.Amount(), 15);
    EXPECT_GT(icon.GetTransform().Position().y, start.y);  // on its way up

    // One second has now passed since the ball was removed, enough for the flight that was still
    // under way at 0.4 s. The cell counts down only with the arrival.
    level.run.RunSeconds(0.6);
    EXPECT_EQ(purple.Amount(), 14);
    EXPECT_EQ(LevelFourRun::CounterText(purple), "14");
    EXPECT_NEAR(icon.GetTransform().Position().x, target.x, 0.01f);
    EXPECT_NEAR(icon.GetTransform().Position().y, target.y, 0.01f);
    EXPECT_TRUE(IconsInFlight().empty());  // parked on arrival
    EXPECT_EQ(LevelFourRun::Cell("green").Amount(), 15);
}

TEST(GoalCells, CountDownToACheckMarkAndTheLastGoalRaisesTheWinOnce) {
    LevelFourRun level;
    contenttest::HeardEvents heard;
    heard.Listen(EventsHolderPanels::OnCollectedGoals, "CollectedGoals");
    heard.Listen(EventsHolderPanels::OnShowWinEvent, "ShowWinEvent");
    heard.Listen(EventsHolderAudio::OnGoal, "Goal");
    PanelGameplayGoal& green = LevelFourRun::Cell("green");
    PanelGameplayGoal& purple = LevelFourRun::Cell("purple");
    std::vector<std::string> shown;

    // One arrival for each of the 15 to collect. The text is noted only while the counter is
    // visible, so the last arrival, which swaps it for the check mark, adds nothing.
    for (int i = 0; i < 15; ++i) {
        green.GoalIconReceived(nullptr, "green", 0.0f);
        if (CounterShown(green)) shown.push_back(LevelFourRun::CounterText(green));
    }
    EXPECT_EQ(shown.front(), "14");
    EXPECT_EQ(shown.back(), "1");  // the check mark takes the place of 0
    EXPECT_FALSE(CounterShown(green));
    EXPECT_TRUE(CheckMarkShown(green));
    EXPECT_FALSE(green.CanReceive());
    EXPECT_EQ(heard.Count("Goal"), 15);
    EXPECT_EQ(heard.Count("CollectedGoals"), 1);
    EXPECT_EQ(heard.Count("ShowWinEvent"), 0);

    // An icon already on its way when the count ran out changes nothing.
    green.GoalIconReceived(nullptr, "green", 0.0f);
    EXPECT_EQ(heard.Count("CollectedGoals"), 1);
    EXPECT_EQ(heard.Count("Goal"), 15);

    // CollectedGoals is raised for each finished cell, but ShowWinEvent only when no goal is left
    // open: the panel's counter went from 2 to 1 with the green cell and reaches 0 with the purple
    // one.
    for (int i = 0; i < 15; ++i) purple.GoalIconReceived(nullptr, "purple", 0.0f);
    EXPECT_EQ(heard.Count("CollectedGoals"), 2);
    EXPECT_EQ(heard.Count("ShowWinEvent"), 1);
    EXPECT_EQ(LevelFourRun::Goals().CounterCollectedGoals(), 0);
    // The win must not be raised again by icons that land after the last goal is done.
    for (int i = 0; i < 3; ++i) purple.GoalIconReceived(nullptr, "purple", 0.0f);
    EXPECT_EQ(heard.Count("ShowWinEvent"), 1);
}

TEST(GoalCells, ACellStartingAtZeroIsDoneOnItsFirstArrivalWithoutBurstOrSound) {
    LevelFourRun level;
    // Brings the player's amount from 15 down to 0 before the cells are rebuilt, because a new
    // cell takes its starting amount from there.
    for (int i = 0; i < 15; ++i)
        EventsHolderPlayableObject::GoalObjectReceived(nullptr, PrefabName::BallPurple);
    ASSERT_EQ(AccessorPlayerData::GetAmountToCollect("purple"), 0);
    // A new level-built: the panel's cells are made afresh, not added to the old ones.
    LevelFourRun::Goals().CreateGoals();
    ASSERT_EQ(LevelFourRun::Goals().Goals().size(), 2u);
    PanelGameplayGoal& purple = LevelFourRun::Cell("purple");
    EXPECT_EQ(LevelFourRun::CounterText(purple), "0");
    // A start at zero still shows the counter; the check mark waits for an arrival.
    EXPECT_TRUE(CounterShown(purple));

    contenttest::HeardEvents heard;
    heard.Listen(EventsHolderPanels::OnCollectedGoals, "CollectedGoals");
    heard.Listen(EventsHolderAudio::OnGoal, "Goal");
    purple.GoalIconReceived(nullptr, "purple", 0.0f);
    EXPECT_TRUE(CheckMarkShown(purple));
    EXPECT_EQ(heard.Count("CollectedGoals"), 1);
    // An arrival on a cell that is already at zero finishes it quietly: the goal is reported, but
    // no sound and no burst go with it.
    EXPECT_EQ(heard.Count("Goal"), 0);
    EXPECT_EQ(purple._particlesContainer.Get()->GetTransform().ChildCount(), 0u);
}

TEST(GoalCells, ABurstShowsForEachArrivalAndGoesWhenItsParticlesHaveLived) {
    LevelFourRun level;
    PanelGameplayGoal& green = LevelFourRun::Cell("green");
    engine::Transform& bursts = green._particlesContainer.Get()->GetTransform();
    // Two arrivals with no frame between them still make two separate bursts, both children of the
    // cell's particles container.
    green.GoalIconReceived(nullptr, "green", 0.0f);
    green.GoalIconReceived(nullptr, "green", 0.0f);
    EXPECT_EQ(bursts.ChildCount(), 2u);
    level.run.RunSeconds(0.6);
    EXPECT_EQ(bursts.ChildCount(), 0u);
}

TEST(GoalCells, ACellThatIsGoneTakesNoIconAndLeavesTheRegistry) {
    LevelFourRun level;
    PanelGameplayGoal& purple = LevelFourRun::Cell("purple");
    // Kept only to ask the registry about the cell once it has been removed.
    const PanelGameplayGoal* address = &purple;
    NormalColoredBallObject& ball = LevelFourRun::BallOnField(PrefabName::BallPurple);
    ball.RemoveSelf(ball._goalIconSprite, 0.0f, PrefabName::Non);
    ASSERT_EQ(IconsInFlight().size(), 1u);
    // Removes the cells while an icon is still in the air, so the icon loses its receiver halfway.
    LevelFourRun::Goals().RemoveAllGoals();
    EXPECT_FALSE(GoalIconReceiversHolder::Require().IsRegistered(address));
    std::vector<IGoalIconReceiver*> receivers;
    // The lookup still succeeds for the goal's name and gives an empty list; having no receivers
    // is not treated as a failure.
    EXPECT_TRUE(GoalIconReceiversHolder::Require().GetGoalIconReceivers("purple", receivers));
    EXPECT_TRUE(receivers.empty());
    // The icon still lands and is parked; nobody counts it.
    level.run.RunSeconds(1.0);
    EXPECT_TRUE(IconsInFlight().empty());
}

TEST(GoalIcons, AnIconOfNoKindStaysWhereItIsAndCallsBackAfterTheFlightTime) {
    LevelFourRun level;
    auto& icon = engine::CreateGameObject("Icon").AddComponent<GoalIconFlyingObject>();
    level.run.harness.RunFrames(1);
    const engine::Vector3 start = icon.GetTransform().Position();
    int arrivals = 0;
    // The kind is Non and there is no target, so there is no route to follow. The callback still
    // waits for the flight time of 0.5 s: none after 0.4 s, one after 0.6 s.
    icon.Construct(PrefabName::BallPurple, PrefabName::Non, {}, nullptr, nullptr, 0.5f, nullptr,
                   [&arrivals] { ++arrivals; });
    level.run.RunSeconds(0.4);
    EXPECT_EQ(arrivals, 0);
    level.run.RunSeconds(0.2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(icon.GetTransform().Position(), start);
}

}  // namespace

namespace {

TEST(GoalIcons, ABallThatSentAnIconShowsAgainWhenThePoolHandsItOut) {
    LevelFourRun level;
    NormalColoredBallObject& ball = LevelFourRun::BallOnField(PrefabName::BallPurple);
    // Noted so that a later spawn time can prove the ball was enabled anew and not just left
    // active.
    const double spawnedFirst = ball.GetSpawnTime();
    ball.RemoveSelf(ball._goalIconSprite, 0.0f, PrefabName::Non);
    // The pointers are kept across the pooling, since the same ball with the same renderers is
    // expected back. They are off by now because the icon has taken the ball's place.
    const std::vector<engine::SpriteRenderer*> renderers = ball.GetAllSpriteRenderers().value();
    ASSERT_FALSE(renderers.empty());
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_FALSE(renderer->Enabled());
    // Parked on arrival; the field's refill or the next spawn hands it out again.
    level.run.RunSeconds(1.5);
    // The pool may hand out other purple balls first, so spawning repeats until this one is active
    // again. The limit of 40 keeps the test from looping for ever if it never returns.
    for (int i = 0; i < 40 && !ball.IsActiveOnScene(); ++i)
        PlayableObjectSpawner::Require().SpawnOnScene(PrefabName::BallPurple);
    ASSERT_TRUE(ball.IsActiveOnScene());
    EXPECT_GT(ball.GetSpawnTime(), spawnedFirst);  // enabled afresh
    for (engine::SpriteRenderer* renderer : renderers) EXPECT_TRUE(renderer->Enabled());
}

}  // namespace
