/*
 * Tests the paint bottle and the painter it leaves behind when hit. The hit removes the bottle
 * from the field and creates a PaintDrop, which picks a target among the balls, sends its drop
 * there and then goes away; with no target it goes away without launching. The last test covers
 * when another bottle may spawn. Painters are looked up in the scene, as the hit returns no handle
 * to them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tweens.h"
#include "field/PlacedField.h"
#include "field/paint/BottlePaint.h"
#include "field/paint/PaintDrop.h"
#include "level/FieldRun.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "play/PlayableObjectSpawner.h"
#include "support/LogCapture.h"

using field_test::PlacedField;
using field_test::RemovedRecorder;
using P = PrefabName;

namespace {

// Searches the scene anew on each call. The pointers are good only until frames run, since a
// painter may leave by then.
std::vector<PaintDrop*> Painters() {
    return engine::FindObjectsOfType<PaintDrop>();
}

}  // namespace

TEST(Paint, AHitBottleLeavesAPainterAndGoesUnderItsOwnKindWhenItsGoalNamesNone) {
    PlacedField field;
    auto& bottle = field.PlaceAs<BottlePaint>(P::BottleBlue, 1.0f, 2.0f);
    // A precondition: "bottle" matches no prefab kind, so the removal below has to be reported
    // under BottleBlue.
    ASSERT_EQ(bottle.GoalStringId(), std::optional<std::string>("bottle"))
        << "the shipped goal id names no kind";
    RemovedRecorder removed;
    support::LogCapture log;

    bottle.ObjectHit(0.0f);

    ASSERT_EQ(removed.removed.size(), 1u);
    EXPECT_EQ(removed.removed[0].first, &bottle.GetGameObject());
    EXPECT_EQ(removed.removed[0].second, P::BottleBlue);
    const std::vector<PaintDrop*> painters = Painters();
    ASSERT_EQ(painters.size(), 1u);
    EXPECT_EQ(painters[0]->GetObjectId(), P::BallBlue) << "a painter carries its bottle's colour";
    EXPECT_NEAR(painters[0]->GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(painters[0]->GetTransform().Position().y, 2.0f, 1e-5f);

    // The count stays at one because the bottle left the field with the first hit.
    bottle.ObjectHit(0.0f);
    EXPECT_EQ(removed.removed.size(), 1u) << "a bottle off the field takes no second hit";
    // The request for a replacement comes some time after the removal, so the log is read after
    // half a second.
    field.Run().Harness().RunSeconds(0.5);
    // The removal asked for another bottle; the level allows none, as the permission's log line says.
    EXPECT_TRUE(log.Contains(" objectOnScene : 0\t isGoal: False\t maxAllowed: 0 \t amountToCollect : 0"));
}

// With orange left out and the last candidate never drawn, blue is the single possible target,
// which makes a random choice predictable.
TEST(Paint, APainterJumpsTowardTheFirstOfTwoOtherColouredBallsAndLeavesAfterwards) {
    PlacedField field;
    field.Place(P::BallOrange, 0.0f, 6.0f);  // orange is never a target of a new painter
    field.Place(P::BallBlue, 5.0f, 0.0f);
    field.Place(P::BallGreen, -5.0f, 0.0f);  // the last candidate is never drawn
    auto& bottle = field.PlaceAs<BottlePaint>(P::BottleRed, 0.0f, 2.0f);

    bottle.ObjectHit(0.0f);
    ASSERT_EQ(Painters().size(), 1u);
    PaintDrop& painter = *Painters()[0];
    engine::Transform& drop = painter._dropObjectContainer.Get()->GetTransform();
    // The jump has started within the hit, before any frame.
    EXPECT_TRUE(engine::Tweens::IsTweening(drop));
    field.Run().Harness().RunFrames(2);
    // Blue lies at x 5 and green at x -5, so the sign of x alone tells which was chosen.
    EXPECT_GT(drop.LocalPosition().x, 0.0f) << "toward the blue ball's side";

    // The painter and its drop are gone after this, so the references above must not be used any
    // more.
    field.Run().Harness().RunSeconds(1.5);
    EXPECT_TRUE(Painters().empty());
}

TEST(Paint, APainterOnAFieldOfOrangeBallsLaunchesNothingAndLeavesAtOnce) {
    PlacedField field;
    field.Row(P::BallOrange, 3, 2.0f, 0.0f);
    auto& bottle = field.PlaceAs<BottlePaint>(P::BottleGreen, 0.0f, 2.0f);

    bottle.ObjectHit(0.0f);
    ASSERT_EQ(Painters().size(), 1u);
    // Checked before frames run, while the painter still exists.
    EXPECT_FALSE(engine::Tweens::IsTweening(Painters()[0]->_dropObjectContainer.Get()->GetTransform()));
    field.Run().Harness().RunFrames(2);

    EXPECT_TRUE(Painters().empty());
}

TEST(Paint, ABottleMaySpawnBelowTheLevelsAllowanceAndWhileItsGoalStillNeedsBottles) {
    struct Case {
        const char* goal;  // the level's goal entry, or none
        bool expected;
    };
    // One bottle is left on the field when permission is asked, and the level allows 3. Without a
    // goal 1 is below 3; a goal of 1 is already covered; a goal of 2 needs one more.
    for (const Case& c :
         {Case{"", true}, Case{R"({"objectToCollectID": "bottle", "amountToCollect": 1})", false},
          Case{R"({"objectToCollectID": "bottle", "amountToCollect": 2})", true}}) {
        SCOPED_TRACE(c.goal);
        // No balls are allowed, so the first fill brings the three bottles alone.
        PlacedField field(std::string(R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],
            "objectsInGame": [{"objectId": "BottlePurple", "objectsAmount": 3}], "goal": [)") +
                          c.goal + "]");
        field.Run().Harness().RunSeconds(1.0);
        std::vector<engine::GameObject*> bottles = field.Run().OnFieldOfKind(P::BottlePurple);
        ASSERT_EQ(bottles.size(), 3u) << "the first fill";
        for (int i = 0; i < 2; ++i)
            PlayableObjectSpawner::Require().RemoveFromScene(*bottles[static_cast<std::size_t>(i)],
                                                             P::BottlePurple, P::Non, 0.0f);
        // The question goes to the prefab, not to a bottle on the field. No frame runs after the
        // removals.
        engine::GameObject* prefab = ObjectsStorage::RequireCatalogue()->GetPrefab(P::BottlePurple);
        support::LogCapture log;

        EXPECT_EQ(prefab->GetComponent<BottlePaint>()->CheckPermissionToSpawn(), c.expected);
        const bool isGoal = std::string(c.goal).empty() ? false : true;
        EXPECT_TRUE(log.Contains(std::string("\t isGoal: ") + (isGoal ? "True" : "False")));
    }
}
