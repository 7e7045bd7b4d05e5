/*
 * Follows LevelBuilder through a successful build, a relaunch and a build that fails midway. The
 * tests launch texts through FieldRun and then compare the registry, the stage trees and the scene
 * with the values in those texts. A shared text holds a sample of the placements, so its positions
 * and amounts reappear as expected numbers further down. Handlers are subscribed before Launch,
 * because the level-built and load-failed events are raised before Launch returns.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "content/templates/ContentTemplates.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Label.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/anchors/Anchor.h"
#include "field/dropdown/DropDownChecker.h"
#include "field/rope/Rope.h"
#include "field/treasure/Coral.h"
#include "field/treasure/FanRotator.h"
#include "level/EventsHolderLevel.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelBuilder.h"
#include "level/LevelFixture.h"
#include "level/PlayableObjectsHolder.h"
#include "support/LogCapture.h"

using level_test::FieldRun;
using level_test::LevelText;
using P = PrefabName;

namespace {

// Every kind of placement once: two preset balls, three preset objects (a static chest near stage 1, a
// dynamic stone, the locked pet lifebuoy), a decoration of three sprites and one the catalogue does not know,
// a checker, an anchor, two fans and two corals (one of a type no coral is named after) and a pet lifebuoy
// with one lock to collect.
const std::string kEverything = LevelText(level_test::TwoStages(R"(
    "ballOnScene": [{"position": [-3, -10], "ballId": "BallRed", "rigidBodyType": "Dynamic"},
                    {"position": [3, -10], "ballId": "Ball_Blue", "rigidBodyType": "Static"}],
    "objectsOnScene": [{"position": [-5, 33], "objectId": "Chest", "rigidBodyType": "Static"},
                       {"position": [0, -5], "objectId": "Stone", "rigidBodyType": "Dynamic"},
                       {"position": [5, 25], "objectId": "PetBuoy", "rigidBodyType": "Kinematic"}],
    "groundObjects": [{"objectName": "DecorativeGrass1", "position": [-6, -11], "scale": [1, 2], "rotationZ": 15,
                       "sortingOrderId": 10, "collider": true},
                      {"objectName": "NoSuchDecoration", "position": [0, 0], "scale": [1, 1], "sortingOrderId": 1},
                      {"objectName": "DecorativeStone2", "position": [6, -11], "scale": [0.8, 0.8], "rotationZ": 0,
                       "sortingOrderId": 3, "collider": false}],
    "_checkerOnSceneArray": [{"positionBuoy1": [1, 2], "positionBuoy2": [5, 2], "ropePoints": [{"x": 3, "y": 1}]}],
    "locksInGame": [{"lockColor": "red", "amount": 6, "positionBase": [1, 2], "positionAnchor": [3, 4],
                     "rotationZAnchor": 45, "ropeSegments": [{"x": 1, "y": 1}, {"x": 2, "y": 3}]}],
    "fan": [{"position": [2, 38], "fanType": "Influenced", "direction": "Right", "speed": 80},
            {"position": [-2, -4], "direction": "Right", "speed": 120}],
    "coral": [{"position": [4, -8], "type": "Brain"}, {"position": [-4, -8], "type": "Seaweed"}],
    "petLifebuysOnScene": [{"locksId": ["blue", "red"], "amountToCollect": [3, 0]}])"));

engine::Vector3 Position(const engine::GameObject& object) {
    return object.GetTransform().Position();
}

}  // namespace

// Entries in the recorder follow the order of placement, and the checks below address them by
// index: 0 and 1 are balls, 2 to 4 preset objects, 5 and 6 decorations, 7 the checker and 8 the
// anchor. A change in the build order shifts these indices.
TEST(LevelBuilder, PlacesTheLevelsObjectsInOrderBeforeLevelBuilt) {
    FieldRun run;
    level_test::AddedRecorder added;
    size_t addedWhenBuilt = 0;
    // Notes how many objects had been added at the moment the event came. If that equals the final
    // count, nothing was placed after it.
    Delegate<void()> onBuilt([&] { addedWhenBuilt = added.added.size(); });
    EventsHolderCommon::OnLevelBuilded.Subscribe(onBuilt);
    run.Launch(kEverything, 5);
    // The handler refers to a local variable, so it is taken off the event as soon as the launch
    // is over.
    EventsHolderCommon::OnLevelBuilded.UnsubscribeAll(onBuilt);

    // Nine entries for the whole text: the unknown decoration is skipped, and fans and corals are
    // absent because they are not reported as added playables. They are looked up by component
    // type further down.
    EXPECT_EQ(added.Kinds(), (std::vector<PrefabName>{P::BallRed, P::BallBlue, P::Chest, P::Stone, P::PetBuoy,
                                                      P::DecorativeGrass1, P::DecorativeStone2,
                                                      P::DropDownChecker, P::AnchorHawser}))
        << "the locked lifebuoy is the pet: no second one is placed";
    EXPECT_EQ(addedWhenBuilt, added.added.size()) << "level-built comes after every placement";
    EXPECT_TRUE(run.Builder().CleareSceneIsAllowed());

    // Balls: position and body type from the file, under the on-field holder, names untouched.
    engine::GameObject& red = *added.added[0].object;
    // The text spells this id Ball_Blue, with an underscore, and it still resolves to BallBlue.
    engine::GameObject& blue = *added.added[1].object;
    EXPECT_EQ(red.Name(), "BallRed(Clone)");
    EXPECT_FLOAT_EQ(Position(blue).x, 3.0f);
    EXPECT_EQ(blue.GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Static);
    EXPECT_EQ(red.GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(red.GetTransform().Parent()->GetGameObject().Name(), "InGameActiveHolder");

    // Preset objects: a run-wide name counter; the non-dynamic ones are bound to the nearest stage.
    engine::GameObject& chest = *added.added[2].object;
    engine::GameObject& stone = *added.added[3].object;
    engine::GameObject& buoy = *added.added[4].object;
    EXPECT_EQ(chest.Name(), "Chest(Clone)-0");
    EXPECT_EQ(stone.Name(), "Stone(Clone)-1");
    EXPECT_EQ(buoy.Name(), "PetBuoy(Clone)-2");
    // Stage 1 spans y 25 to 55, so the chest at 33 and the buoy at 25 both belong to it. The stone
    // is dynamic and stays under the common holder, although it lies within stage 0.
    EXPECT_EQ(chest.GetTransform().Parent()->GetGameObject().Name(), "Playable stage 1");
    EXPECT_EQ(buoy.GetTransform().Parent()->GetGameObject().Name(), "Playable stage 1");
    EXPECT_EQ(stone.GetTransform().Parent()->GetGameObject().Name(), "InGameActiveHolder");
    EXPECT_FLOAT_EQ(Position(chest).y, 33.0f);

    // Decorations: pose from the file, collider switch, sprite orders counted up from the file's order.
    engine::GameObject& grass = *added.added[5].object;
    EXPECT_FLOAT_EQ(grass.GetTransform().LocalScale().y, 2.0f);
    EXPECT_NEAR(grass.GetTransform().EulerAngles().z, 15.0f, 1e-3f);
    std::vector<int> orders;
    for (auto* renderer : grass.GetComponentsInChildren<engine::SpriteRenderer>(true))
        orders.push_back(renderer->SortingOrder());
    // The text gives 10 as the sorting order, and the three sprites take 10, 11 and 12, which
    // keeps their order among themselves.
    EXPECT_EQ(orders, (std::vector<int>{10, 11, 12}));
    for (auto* collider : grass.GetComponentsInChildren<engine::Collider2D>(true))
        EXPECT_TRUE(collider->Enabled());
    // The second decoration has its collider switched off in the text. Passing true includes
    // inactive children in the search, here and for the grass.
    for (auto* collider : added.added[6].object->GetComponentsInChildren<engine::Collider2D>(true))
        EXPECT_FALSE(collider->Enabled());
    EXPECT_FLOAT_EQ(Position(*added.added[6].object).x, 6.0f)
        << "the unknown decoration takes no one's place";

    // The checker's left buoy stands at the file's second buoy, both lifted onto the water.
    auto* checker = added.added[7].object->GetComponent<DropDownChecker>();
    // The text has positionBuoy1 at x 1 and positionBuoy2 at x 5, so left and right are swapped on
    // placement. The height of 2 becomes 2.9, a lift of 0.9.
    EXPECT_FLOAT_EQ(Position(*checker->_leftBuoyData._buoyBacksideObject).x, 5.0f);
    EXPECT_FLOAT_EQ(Position(*checker->_leftBuoyData._buoyBacksideObject).y, 2.9f);
    EXPECT_FLOAT_EQ(Position(*checker->_rightBuoyData._buoyBacksideObject).x, 1.0f);

    auto* anchor = added.added[8].object->GetComponent<Anchor>();
    // The lock colour red turns into the ball kind to collect. Further down, the rotation driver
    // takes positionAnchor (3, 4) and the wheel base takes positionBase (1, 2), so the two points
    // must not be mixed up.
    EXPECT_EQ(anchor->TargetObjectId(), P::BallRed);
    EXPECT_EQ(anchor->AmountToCollect(), 6);
    EXPECT_FLOAT_EQ(Position(*anchor->_anchorRotationDriver).y, 4.0f);
    EXPECT_NEAR(anchor->_anchorRotationDriver->GetTransform().EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Position(*anchor->_wheelBase).x, 1.0f);
    EXPECT_EQ(anchor->Stage(), 0);

    // The ropes are built at the end of the frame, through the file's points.
    run.Harness().RunFrames(2);
    // Each line has as many positions as the text gives points: one ropePoints entry for the
    // checker and two ropeSegments for the anchor.
    EXPECT_EQ(checker->_ropeGameObject->LineRenderer()->PositionCount(), 1);
    EXPECT_EQ(anchor->_ropeGameObject->LineRenderer()->PositionCount(), 2);

    // The lock with something to collect is written into the lifebuoy's counter.
    EXPECT_EQ(buoy.GetComponentInChildren<engine::Label>(true)->Text(), "3");

    // Fans and corals stand on their nearest stage, in the level's way of turning and in their type's look.
    const auto fans = engine::FindObjectsOfType<FanRotator>();
    ASSERT_EQ(fans.size(), 2u);
    // Tells the fans apart by height, one at y 38 and the other at -4, so the test does not depend
    // on the order in which the search returns them.
    const FanRotator& upper = *fans[Position(fans[0]->GetGameObject()).y > 0.0f ? 0 : 1];
    const FanRotator& lower = *fans[Position(fans[0]->GetGameObject()).y > 0.0f ? 1 : 0];
    EXPECT_FLOAT_EQ(Position(upper.GetGameObject()).x, 2.0f);
    EXPECT_EQ(upper.GetTransform().Parent()->GetGameObject().Name(), "Stage 1");
    EXPECT_EQ(upper._type, FanRotator::Types::Influenced);
    EXPECT_FLOAT_EQ(upper._speedRotate, -80.0f) << "turning right is clockwise";
    EXPECT_EQ(upper._rb->BodyType(), engine::RigidbodyType2D::Dynamic);
    // This entry has no fanType, and the fan comes out as the plain rotating type with a kinematic
    // body.
    EXPECT_EQ(lower._type, FanRotator::Types::Rotation);
    EXPECT_EQ(lower._rb->BodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(lower.GetTransform().Parent()->GetGameObject().Name(), "Stage 0");
    std::vector<std::string> corals;
    for (const Coral* coral : engine::FindObjectsOfType<Coral>())
        corals.push_back(coral->GetGameObject().Name());
    // Sorted so that the order of the search does not matter. Brain finds its own look, and
    // Seaweed, which no coral is named after, becomes CoralBranch.
    std::sort(corals.begin(), corals.end());
    EXPECT_EQ(corals, (std::vector<std::string>{"CoralBrain(Clone)", "CoralBranch(Clone)"}))
        << "an unknown type takes the first look";
}

// The expected names contain leading and double spaces. These belong to the names as built, so
// trimming them on one side breaks the comparison.
TEST(LevelBuilder, StageTreesCarryTheirMarkersTriggerZonesAndBackgrounds) {
    FieldRun run;
    support::LogCapture log;
    run.Launch(LevelText(level_test::TwoStages()), 5);
    const auto& stages = run.Builder().StageStructures();
    ASSERT_EQ(stages.size(), 2u);
    // Two log lines carry the builder's heading for this level of two stages.
    EXPECT_EQ(log.CountContaining("\t ---- Level BUILDER ---- "), 2);

    const StageStructureData& first = stages[0];
    EXPECT_EQ(first.StageGameObject()->Name(), "Stage 0");
    EXPECT_FLOAT_EQ(Position(*first.StageGameObject()).y, 0.0f);
    ASSERT_EQ(first.SpawnRectPoints().size(), 2u);
    // The first index picks the rectangle and the second its corner, 0 for the minimum and 1 for
    // the maximum. Rectangle 1 of stage 0 runs from (-2, 0) to (2, 2), hence the y of 2 below.
    EXPECT_EQ(first.SpawnRectPoints()[1][0]->Name(), "Min 1  stage 0");
    EXPECT_EQ(first.SpawnRectPoints()[1][1]->GetTransform().Parent()->GetGameObject().Name(),
              " SpawnRect 1  stage 0");
    EXPECT_FLOAT_EQ(Position(*first.SpawnRectPoints()[1][1]).y, 2.0f);
    EXPECT_EQ(run.Builder().GetSpawnPoints(0)[0][1]->Name(), "Max 0  stage 0");
    // A stage without triggers has a list that is present but empty, which differs from having no
    // list; both are checked.
    ASSERT_TRUE(first.TriggerRectPoints().has_value());
    EXPECT_TRUE(first.TriggerRectPoints()->empty());
    EXPECT_EQ(first.StageSizePoints()[0]->Name(), "Min stage 0");
    EXPECT_FLOAT_EQ(Position(*first.StageSizePoints()[1]).y, 15.0f);
    EXPECT_EQ(first.Background()->Name(), "Reef2(Clone)");
    // Position, scale and rotation are compared in local terms, since the text gives them relative
    // to the stage: (0, 1), (1, 1.5) and 10 degrees.
    EXPECT_FLOAT_EQ(first.Background()->GetTransform().LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(first.Background()->GetTransform().LocalScale().y, 1.5f);
    EXPECT_NEAR(first.Background()->GetTransform().LocalEulerAngles().z, 10.0f, 1e-3f);

    const StageStructureData& second = stages[1];
    EXPECT_EQ(second.StagePlayableHolder()->Name(), "Playable stage 1");
    EXPECT_EQ(second.Background()->Name(), "Reef1(Clone)") << "an unknown background falls back to the first";
    ASSERT_EQ(second.TriggerRectPoints()->size(), 1u);
    // Trigger 0, corner 0: the marker for the minimum. Its parent is the zone itself, reached this
    // way because the structure exposes the corner markers.
    const engine::GameObject& min = *(*second.TriggerRectPoints())[0][0];
    EXPECT_EQ(min.Name(), "Min 0 stage 1");
    const engine::GameObject& zone = min.GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(zone.Name(), " Trigger 0  stage 1");
    // The trigger runs from y 19 to 21, and the zone stands at its middle.
    EXPECT_FLOAT_EQ(Position(zone).y, 20.0f);
    EXPECT_EQ(zone.GetTransform().Parent()->GetGameObject().Name(), "TriggerHolder stage 1");
}

// Objects in the registry are parked and reused, while stages and meshes are destroyed and built
// anew. The test holds on to some of both from the first level and looks at them after the second
// launch.
TEST(LevelBuilder, RelaunchingParksTheOldLevelAndDestroysItsMeshesAndStages) {
    FieldRun run;
    EXPECT_FALSE(run.Builder().CleareSceneIsAllowed());
    run.Launch(kEverything, 5);
    const std::vector<engine::GameObject*> before = run.OnField();
    // Two balls, three objects, two known decorations, one checker and one anchor.
    ASSERT_EQ(before.size(), 9u);
    // Kept as Ref, which reads as null once its object is destroyed; a raw pointer would dangle.
    // The raw pointers in before are fine for comparison because parked objects stay alive.
    const engine::Ref<engine::GameObject> oldStage = run.Builder().StageStructures()[1].StageGameObject();
    const engine::Ref<engine::GameObject> oldMesh = run.Builder().Geometry()[0]._geomtryObject;
    run.Harness().RunFrames(1);

    run.Launch(
        LevelText(level_test::TwoStages(R"("objectsOnScene": [{"position": [-5, 33], "objectId": "Chest",
                                                                     "rigidBodyType": "Static"}])")),
        6);
    // The destroyed stage and mesh are looked at after a frame has run.
    run.Harness().RunFrames(1);
    EXPECT_EQ(oldStage.Get(), nullptr);
    EXPECT_EQ(oldMesh.Get(), nullptr);
    ASSERT_EQ(run.OnField().size(), 1u);
    // The chest comes back from the pool with its old suffix and the next one.
    EXPECT_EQ(run.OnField()[0], before[2]);
    // The first level used the numbers 0 to 2, so the counter stands at 3. The new suffix is
    // appended to the old name and does not replace it.
    EXPECT_EQ(run.OnField()[0]->Name(), "Chest(Clone)-0-3");
    // Nine objects were parked and the chest was taken out again, which leaves eight.
    EXPECT_EQ(run.Registry().InactiveObjects().size(), 8u);
    EXPECT_TRUE(engine::FindObjectsOfType<FanRotator>().empty()) << "the fans leave with their stages";
    EXPECT_TRUE(engine::FindObjectsOfType<Coral>().empty());
    for (const auto& parked : run.Registry().InactiveObjects())
        EXPECT_FALSE(parked->PlayableGameObject()->ActiveSelf());
    // The counts match the new level alone, two stages and one floor, so nothing of the old level
    // is left in the builder's lists.
    EXPECT_EQ(run.Builder().StageStructures().size(), 2u);
    EXPECT_EQ(run.Builder().Geometry().size(), 1u);
}

// Makes the build fail partway, checks that what was already placed is taken back, and then
// launches a sound level on the same builder to show that the failure leaves no trace in its
// state.
TEST(LevelBuilder, ALevelThatCannotBeBuiltRaisesLoadFailedAndLeavesNothingBehind) {
    FieldRun run;
    support::LogCapture log;
    std::vector<int> failed;
    int built = 0;
    Delegate<void(int)> onFailed([&](int levelNum) { failed.push_back(levelNum); });
    Delegate<void()> onBuilt([&] { ++built; });
    EventsHolderLevel::OnLevelLoadFailed.Subscribe(onFailed);
    EventsHolderCommon::OnLevelBuilded.Subscribe(onBuilt);

    // The anchor has no template: the build fails after the balls, objects, checker and the player's chosen
    // booster are placed.
    engine::DestroyImmediate(
        *content::ContentTemplates::Of(run.Harness().Runtime()).Templates().Find("AnchorHawser"));
    // Gives the player boosters and selects one before the launch, so that a build that used it up
    // would show in the amount. The amount to compare with is read after this setup.
    EventsHolderPlayerData::ChangeBoosterRowAmount(3);
    EventsHolderPlayerData::SetStateBoosterLine(true);
    const int rowBoosters = AccessorPlayerData::BoosterRow();
    run.Launch(kEverything, 5);
    EXPECT_EQ(failed, std::vector<int>{5});
    // Nothing is spent on a level that does not stand, and no booster turns up later.
    EXPECT_EQ(AccessorPlayerData::BoosterRow(), rowBoosters);
    // The choice also survives the failure, so the player still has the booster selected for the
    // next launch.
    EXPECT_TRUE(AccessorPlayerData::SelectBoosterRow());
    // Four seconds leave time for a delayed booster drop, which must not happen after a failed
    // build.
    run.Harness().RunSeconds(4.0);
    EXPECT_TRUE(run.OnFieldOfKind(AccessorPlayerData::UserBoosterRowPrefab()).empty());
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(log.Contains(
        "Level 5 cannot be built: PlayableObjectsHolder: the catalogue has no field template for "
        "AnchorHawser"));
    EXPECT_TRUE(run.OnField().empty());
    // Eight objects come before the anchor in the placement order: two balls, three objects, two
    // decorations and the checker. They go back to the pool and are not destroyed.
    EXPECT_EQ(run.Registry().InactiveObjects().size(), 8u);
    EXPECT_TRUE(run.Builder().Geometry().empty());
    EXPECT_TRUE(run.Builder().StageStructures().empty());
    // The holders themselves stay in the scene, emptied, ready for the next build to fill.
    EXPECT_EQ(engine::FindGameObject("GeometryHolder")->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(engine::FindGameObject("LevelStructureHolder")->GetTransform().ChildCount(), 0u);

    // The next level builds on a clean field.
    run.Launch(LevelText(level_test::TwoStages()), 6);
    // The counter was 0 after the failed launch, so this one event belongs to the second level.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(run.Builder().StageStructures().size(), 2u);
    // Both handlers refer to local variables, so they have to leave the events before the test
    // ends.
    EventsHolderLevel::OnLevelLoadFailed.UnsubscribeAll(onFailed);
    EventsHolderCommon::OnLevelBuilded.UnsubscribeAll(onBuilt);
}
