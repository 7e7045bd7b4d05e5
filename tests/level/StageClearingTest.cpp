/*
 * Checks what leaves the field after a stage is passed: the objects bound to that stage, once a
 * delay has run out, and without replacements. Each test launches the same three-stage layout,
 * raises the clearing event directly and steps simulated time around the delay. The results are
 * read from the recorded removal events and from what still stands on the field. The recorder is
 * created after the launch it is meant to watch, so removals made during that launch are not
 * counted.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderPlayableObject.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/scene/GameObject.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelBuilder.h"
#include "level/LevelFixture.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"

using level_test::FieldRun;
using level_test::LevelText;
using P = PrefabName;

namespace {

// Every removal event of a kind while it lives.
class RemovedRecorder {
public:
    // The handler holds this recorder's address, so the recorder has to stay where it was built
    // while it is subscribed.
    RemovedRecorder()
        : _handler(
              [this](engine::GameObject* object, PrefabName kind) { removed.emplace_back(object, kind); }) {
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(_handler);
    }
    // Ends the subscription before the list and the handler that writes to it are destroyed.
    ~RemovedRecorder() { EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(_handler); }
    // Kept in the order the events were raised, which the test with two passed stages compares.
    std::vector<std::pair<engine::GameObject*, PrefabName>> removed;

private:
    Delegate<void(engine::GameObject*, PrefabName)> _handler;
};

// A static stone in each stage above 0, a static chest in stage 0 and a dynamic ball in stage 2.
const std::string kThreeStagesWithObjects = LevelText(level_test::ThreeStages(R"(
    "objectsOnScene": [{"position": [2, 80], "objectId": "Stone", "rigidBodyType": "Static"},
                       {"position": [2, 40], "objectId": "Stone2", "rigidBodyType": "Kinematic"},
                       {"position": [2, 0], "objectId": "Chest", "rigidBodyType": "Static"},
                       {"position": [-2, 82], "objectId": "Wood", "rigidBodyType": "Dynamic"}],
    "ballOnScene": [{"position": [0, 81], "ballId": "BallRed", "rigidBodyType": "Dynamic"}])"));

// Raises the event by its id, so no ball has to fall through a zone and the test decides the exact
// moment of the pass.
void PassStage(int stageId) {
    QelInvokerMethods::Invoke(LevelBuilder::CleareStageEventId(), stageId);
}

}  // namespace

TEST(StageClearing, APassedStageLosesItsBoundObjectsAfterTheDelayWithoutReplacements) {
    FieldRun run;
    run.Launch(kThreeStagesWithObjects, 5);
    RemovedRecorder removals;
    // Fetched while the stone still stands, because the lookup by kind covers only what is on the
    // field. The pointer is read again after the removal: the stone is deactivated, not destroyed.
    engine::GameObject* stone = run.OnFieldOfKind(P::Stone).at(0);
    PassStage(2);
    run.Harness().RunSeconds(0.6);
    EXPECT_TRUE(removals.removed.empty()) << "the settings' delay is 0.7 s";
    // 0.6 + 0.2 = 0.8 s, just past the 0.7 s delay.
    run.Harness().RunSeconds(0.2);
    ASSERT_EQ(removals.removed.size(), 1u);
    EXPECT_EQ(removals.removed[0], std::make_pair(stone, P::Stone));
    EXPECT_FALSE(run.Registry().CheckIfActiveOnScene(*stone));
    EXPECT_FALSE(stone->ActiveSelf()) << "parked at once";
    // The dynamic objects of the stage and the other stages' objects stay.
    EXPECT_EQ(run.OnFieldOfKind(P::Wood).size(), 1u);
    EXPECT_EQ(run.OnFieldOfKind(P::BallRed).size(), 1u);
    EXPECT_EQ(run.OnFieldOfKind(P::Stone2).size(), 1u);
    EXPECT_EQ(run.OnFieldOfKind(P::Chest).size(), 1u);
    // The layout places five things, four objects and a ball; without the stone four remain.
    EXPECT_EQ(run.OnField().size(), 4u) << "nothing replaces the stone";

    PassStage(7);  // a stage the level does not have
    run.Harness().RunSeconds(1.0);
    EXPECT_EQ(removals.removed.size(), 1u);
}

TEST(StageClearing, TwoStagesPassedWithinTheDelayAreEachClearedOnce) {
    FieldRun run;
    run.Launch(kThreeStagesWithObjects, 5);
    RemovedRecorder removals;
    PassStage(2);
    // The first clearing is due at 0.7 s and the second at 0.3 + 0.7 = 1.0 s, so both are pending
    // together. The run ends at 1.3 s, and the second pass must neither cancel the first nor make
    // it happen twice.
    run.Harness().RunSeconds(0.3);
    PassStage(1);
    run.Harness().RunSeconds(1.0);
    std::vector<PrefabName> kinds;
    for (const auto& entry : removals.removed) kinds.push_back(entry.second);
    EXPECT_EQ(kinds, (std::vector<PrefabName>{P::Stone, P::Stone2}));
    EXPECT_EQ(run.OnFieldOfKind(P::Chest).size(), 1u);
}

TEST(StageClearing, AClearingPendingWhenTheLevelIsRebuiltTakesNothingOfTheNewLevel) {
    FieldRun run;
    run.Launch(kThreeStagesWithObjects, 5);
    PassStage(2);
    run.Harness().RunSeconds(0.2);
    // The rebuild comes 0.2 s into the delay, with 0.5 s left. The new level has the same layout,
    // so a clearing that survived would find a stone to take within the following second.
    run.Launch(kThreeStagesWithObjects, 5);
    RemovedRecorder removals;
    run.Harness().RunSeconds(1.0);
    EXPECT_TRUE(removals.removed.empty());
    EXPECT_EQ(run.OnFieldOfKind(P::Stone).size(), 1u);
}
