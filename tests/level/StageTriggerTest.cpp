/*
 * Checks the zone between two stages: how two markers give its size, which falling objects make it
 * announce the next stage, and when it opens the tutorial layout again. Apart from the size test,
 * each test launches a level, starts counting events, drops objects above a zone and lets the
 * simulation carry them through. Counting starts after the launch, so events raised while the
 * level is built do not enter the results.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelBuilder.h"
#include "level/LevelFixture.h"
#include "level/StageTrigger.h"
#include "play/PlayableObjectSpawner.h"
#include "ui/TutorialManager.h"

using level_test::FieldRun;
using level_test::LevelText;
using P = PrefabName;

namespace {

// Counts the three events for as long as it lives. The delegates hold its address, so it must not
// be moved while subscribed.
struct Raised {
    std::vector<int> stages;
    int tutorials = 0;
    int layouts = 0;
    Delegate<void(int)> onStage{[this](int stage) { stages.push_back(stage); }};
    Delegate<void()> onTutorial{[this] { ++tutorials; }};
    Delegate<void()> onLayout{[this] { ++layouts; }};
    Raised() {
        EventsHolderPlayableObject::OnStageChanged.Subscribe(onStage);
        EventsHolderTutorial::OnActiveTutorial.Subscribe(onTutorial);
        EventsHolderAdditionalLayouts::OnOpenLayoutTutorial.Subscribe(onLayout);
    }
    // The tutorial test makes a new counter for each row; unsubscribing here keeps a finished
    // row's handlers out of the next one.
    ~Raised() {
        EventsHolderPlayableObject::OnStageChanged.UnsubscribeAll(onStage);
        EventsHolderTutorial::OnActiveTutorial.UnsubscribeAll(onTutorial);
        EventsHolderAdditionalLayouts::OnOpenLayoutTutorial.UnsubscribeAll(onLayout);
    }
};

// Drops an object of the kind just above the trigger of stage 1 (at y 19 to 21).
engine::GameObject& Drop(PrefabName kind, float x) {
    engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
    // Placed before the next simulation step, one unit above the zone's upper edge at 21, so the
    // object has to fall through the zone to count.
    object.GetTransform().SetPosition({x, 22.0f, 0.0f});
    return object;
}

}  // namespace

TEST(StageTrigger, TheZoneSpansItsMarkers) {
    support::HeadlessHarness harness;
    engine::GameObject& min = engine::CreateGameObject("Min");
    engine::GameObject& max = engine::CreateGameObject("Max");
    max.GetTransform().SetPosition({4.0f, 2.0f, 0.0f});
    auto& zone = engine::CreateGameObject("Zone").AddComponent<StageTrigger>();
    // Until Construct has run, the zone leads to no stage and reports -1.
    EXPECT_EQ(zone.NextStage(), -1);
    zone.Construct(min, max, 3);
    EXPECT_EQ(zone.NextStage(), 3);
    // The first marker was left at its starting position, so the size is the second marker's
    // offset, 4 by 2.
    EXPECT_FLOAT_EQ(zone.Collider()->Size().x, 4.0f);
    EXPECT_FLOAT_EQ(zone.Collider()->Size().y, 2.0f);
    EXPECT_TRUE(zone.Collider()->IsTrigger());
    EXPECT_TRUE(zone.isActive);
}

TEST(StageTrigger, OnlyTheFirstColouredBallThroughTheZoneChangesTheStage) {
    FieldRun run;
    run.Launch(LevelText(level_test::TwoStages()), 5);
    Raised raised;
    // Objects without the plain-ball capability fall through first and leave the zone armed.
    Drop(P::BoosterRow, -3.0f);
    Drop(P::Stone, 3.0f);
    run.Harness().RunSeconds(1.0);
    EXPECT_TRUE(raised.stages.empty());
    Drop(P::BallRed, -1.0f);
    Drop(P::BallBlue, 1.0f);  // the same step
    run.Harness().RunSeconds(1.0);
    // Two balls crossed but there is one entry, stage 0, so the second ball found the zone already
    // used.
    EXPECT_EQ(raised.stages, std::vector<int>{0});
    EXPECT_EQ(raised.tutorials, 1);
    Drop(P::BallGreen, 0.0f);
    run.Harness().RunSeconds(1.0);
    EXPECT_EQ(raised.stages.size(), 1u) << "the zone fires once while it stays enabled";
}

// At the start of a three-stage level a ball slips out of stage 1 through its zone while stage 2 is played:
// the zone stays armed, and leads on once the field has come down to stage 1.
TEST(StageTrigger, AZoneOfAStageNotYetReachedStaysArmed) {
    FieldRun run;
    run.Launch(LevelText(level_test::ThreeStages()), 5);
    Raised raised;
    Drop(P::BallRed, 0.0f);
    run.Harness().RunSeconds(1.0);
    EXPECT_TRUE(raised.stages.empty());
    engine::GameObject& ball = PlayableObjectSpawner::Require().SpawnOnScene(P::BallBlue);
    // This ball starts high above the zone of stage 1, in the part of the field being played. The
    // expected order, 1 and then 0, shows that the red ball's early passage did not use up the
    // lower zone.
    ball.GetTransform().SetPosition({0.0f, 62.0f, 0.0f});
    run.Harness().RunSeconds(4.0);
    EXPECT_EQ(raised.stages, (std::vector<int>{1, 0}));
}

TEST(StageTrigger, OnTheTutorialLevelsTheTutorialReopensWhileOneRuns) {
    // The second and third rows each change one condition of the first, the tutorial state or the
    // level number. Either change alone is enough to keep the layout closed.
    const struct {
        int levelNum;
        TutorialStateType state;
        int layouts;
    } cases[] = {
        {2, TutorialStateType::StepTwo, 1},
        {2, TutorialStateType::None, 0},
        {4, TutorialStateType::StepTwo, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.levelNum);
        FieldRun run;
        run.Launch(LevelText(level_test::TwoStages()), row.levelNum);
        Raised raised;
        TutorialManager::SetTutorialState(row.state);
        Drop(P::BallRed, 0.0f);
        run.Harness().RunSeconds(0.6);
        // Without a stage change the zero layout counts below would prove nothing, so the row
        // stops here if the zone did not fire.
        ASSERT_EQ(raised.stages.size(), 1u);
        EXPECT_EQ(raised.layouts, 0);
        // The layout opens some time after the stage change: it is still closed at 0.6 s and is
        // checked again at 0.6 + 1.8 = 2.4 s.
        run.Harness().RunSeconds(1.8);
        EXPECT_EQ(raised.layouts, row.layouts);
        // The state is static and outlives the level, so it is put back before the next row
        // launches.
        TutorialManager::SetTutorialState(TutorialStateType::None);
    }
}
