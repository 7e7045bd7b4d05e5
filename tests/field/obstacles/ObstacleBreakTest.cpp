/*
 * Tests what a hit does to an obstacle: which states or balls take its place, which sound it
 * raises, when its object is parked, what it asks to have spawned and whether it counts towards
 * the goal. The obstacles are placed on an ObstacleField and hit through the IFieldObject
 * interface, so one table can cover unrelated classes. Results that come with the hit are read
 * before any frame runs; effects and spawn requests are read after simulated time has passed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/scene/GameObject.h"
#include "field/IFieldObject.h"
#include "field/NormalColoredBallObject.h"
#include "field/ObstacleField.h"
#include "field/boosters/BoosterRow.h"
#include "level/FieldRun.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"
#include "support/LogCapture.h"

using field_test::ObstacleField;
using field_test::RemovedRecorder;
using field_test::SoundCounter;
using level_test::AddedRecorder;
using P = PrefabName;

namespace {

// Goes through the registry instead of the object's components. The result is dereferenced
// unchecked, so the object must have been placed on the field first.
IFieldObject& FieldObjectOf(engine::GameObject& object) {
    return *ObjectsStorage::RequireRegistry()
                .GetPoolManagerDataContainerOfTypeByGameObject(typeid(IFieldObject), object)
                .IFieldObject();
}

}  // namespace

// Reads each row in two stages: directly after the hit for replacements and sounds, then after
// frames have run for the parking of the object.
TEST(ObstacleBreak, AHitLeavesTheNextStatesAtItsPlaceAsItsChildrenSoundsAndLeaves) {
    struct Case {
        P kind;
        std::vector<P> left;  // what takes its place, as its registry children
        Event<>* sound;
        // How often the event is raised by one hit. The 0 for the first ice state shows that it
        // breaks without this sound, while the last state raises it once.
        int sounds;
        bool leavesAtOnce;  // parked at once rather than after its effect
    };
    using A = EventsHolderAudio;
    // Middle states leave their successor, and Tigress leaves two of them. A last state leaves
    // nothing or what it held: IceBallRed3 frees a BallRed, Treasure3Goblet a Goblet.
    const Case cases[] = {
        {P::Stone, {P::Stone2}, &A::OnPlayableObjectStone, 1, false},
        {P::Stone3, {}, &A::OnPlayableObjectStone, 1, true},
        {P::Wood, {P::Wood2}, &A::OnPlayableObjectWood, 1, false},
        {P::Wood4, {}, &A::OnPlayableObjectWood, 1, true},
        {P::Tigress, {P::Tigress2, P::Tigress2}, &A::OnPlayableObjectSeaUrchin, 1, false},
        {P::Tigress3, {}, &A::OnPlayableObjectSeaUrchin, 2, true},
        {P::IceBallRed, {P::IceBallRed2}, &A::OnPlayableObjectIced, 0, false},
        {P::IceBallRed3, {P::BallRed}, &A::OnPlayableObjectIced, 1, false},
        {P::PearlShell, {P::PearlShell2}, &A::OnPlayableObjectPearlShell, 1, false},
        {P::PearlShell3, {P::Pearl}, &A::OnPlayableObjectPearlShell, 1, false},
        {P::BarrelGreen, {}, &A::OnPlayableObjectBarrel, 2, false},
        {P::SnailShell, {}, &A::OnPlayableObjectSnailShell, 1, false},
        {P::Starfish, {}, &A::OnPlayableObjectStar, 1, false},
        {P::FuguRed, {P::FuguRed2}, &A::OnPlayableObjectFugu, 1, true},
        {P::FuguRed2, {}, &A::OnPlayableObjectFugu, 2, false},
        {P::Flower, {P::Flower2}, &A::OnPlayableObjectFlower, 1, false},
        {P::Treasure2Crown, {P::Treasure3Crown}, &A::OnPlayableObjectTreasure, 1, false},
        {P::Treasure3Goblet, {P::Goblet}, &A::OnPlayableObjectTreasure, 1, false},
        {P::BallChainPurple, {P::BallPurple}, &A::OnPlayableObjectRopedBall, 1, false},
    };
    ObstacleField field;
    PlayableObjectsHolder& registry = field.Run().Registry();
    for (const Case& c : cases) {
        SCOPED_TRACE(PrefabNameToString(c.kind));
        engine::GameObject& obstacle = field.Place(c.kind, 1.0f, 2.0f);
        // Created after the obstacle is placed, so the list holds just what the hit brings.
        AddedRecorder added;
        SoundCounter sound(*c.sound);

        FieldObjectOf(obstacle).ObjectHit(0.0f);

        // The registry lets go of the obstacle at once, even where its object stays active for an
        // effect.
        EXPECT_FALSE(registry.CheckIfActiveOnScene(obstacle));
        EXPECT_EQ(added.Kinds(), c.left);
        for (const auto& entry : added.added) {
            const engine::Vector3 at = entry.object->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.x, 1.0f);
            EXPECT_FLOAT_EQ(at.y, 2.0f);
            // The link to the broken kind is kept on the replacement.
            EXPECT_TRUE(registry.CheckForParentWithCertainId(*entry.object, c.kind));
        }
        EXPECT_EQ(sound.count, c.sounds);
        // Two frames tell the two ways of leaving apart: an obstacle parked at once is inactive by
        // now, one with an effect is still active. Half a second later both must be inactive.
        field.Run().Harness().RunFrames(2);
        EXPECT_EQ(!obstacle.ActiveSelf(), c.leavesAtOnce);
        field.RunSeconds(0.5);
        EXPECT_FALSE(obstacle.ActiveSelf());
        // The field is shared by all rows, so the replacements must go before the next obstacle is
        // placed on the same spot.
        PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
    }
}

TEST(ObstacleBreak, ASecondHitOrATapChangesNothing) {
    ObstacleField field;
    engine::GameObject& stone = field.Place(P::Stone, 0.0f, 0.0f);
    AddedRecorder added;

    // A tap reports false and leaves the stone whole, so the hit that follows is the first to
    // count.
    EXPECT_FALSE(FieldObjectOf(stone).ObjectHitByUser(0.0f));
    EXPECT_TRUE(added.added.empty());
    FieldObjectOf(stone).ObjectHit(0.0f);
    // The stone has already left the field; were this hit taken too, a second Stone2 would appear.
    FieldObjectOf(stone).ObjectHit(0.0f);
    EXPECT_EQ(added.Kinds(), std::vector<P>{P::Stone2});
}

TEST(ObstacleBreak, TheLastStateAsksForAFreshFirstStateAMiddleStateForItsOwnKind) {
    // The level lets stones of the first state onto the field, no others.
    ObstacleField field(R"("objectsInGame": [{"objectId": "Stone", "objectsAmount": 3}])");
    engine::GameObject& middle = field.Place(P::Stone2, -3.0f, 0.0f);
    engine::GameObject& last = field.Place(P::Stone3, 3.0f, 0.0f);
    AddedRecorder added;

    // Stone3 comes from the hit itself. The removal then asks for another Stone2, which the level
    // does not list.
    FieldObjectOf(middle).ObjectHit(0.0f);
    // A full second gives the request time to be carried out, so a missing stone means a refusal
    // and not a delay.
    field.RunSeconds(1.0);
    EXPECT_EQ(added.Kinds(), std::vector<P>{P::Stone3});  // Stone2 asked for, not allowed

    FieldObjectOf(last).ObjectHit(0.0f);
    field.RunSeconds(0.5);
    // Stone3 has no successor, so the new Stone can only come from the request. One Stone3 is left
    // on the field, below the limit of 3.
    EXPECT_EQ(added.Kinds(), (std::vector<P>{P::Stone3, P::Stone}));
}

TEST(ObstacleBreak, OnlyTheLastStateCountsAsTheGoal) {
    ObstacleField field(R"("goal": [{"objectToCollectID": "stone", "amountToCollect": 3}])");
    std::vector<P> received;
    // The handler writes to a local list while the event is static, so it has to be unsubscribed
    // before the test returns.
    Delegate<void(engine::GameObject*, PrefabName)> handler(
        [&received](engine::GameObject*, PrefabName kind) { received.push_back(kind); });
    EventsHolderPlayableObject::OnGoalObjectReceived.Subscribe(handler);

    // This stone breaks into Stone2 and must not be reported; the Stone3 below is the one that
    // counts.
    FieldObjectOf(field.Place(P::Stone, -3.0f, 0.0f)).ObjectHit(0.0f);
    FieldObjectOf(field.Place(P::Stone3, 3.0f, 0.0f)).ObjectHit(0.0f);
    field.RunSeconds(0.5);
    EventsHolderPlayableObject::OnGoalObjectReceived.UnsubscribeAll(handler);

    EXPECT_EQ(received, std::vector<P>{P::Stone3});
}

TEST(ObstacleBreak, EveryFamilyBreaksDownToItsEndLeavingOnlyTheBallsItHeld) {
    // The flower gives an orange ball.
    ObstacleField field(R"("flowerBallsInGame": [{"ballId": "BallBlue", "dropChanceRelative": 0},
        {"ballId": "BallGreen", "dropChanceRelative": 0}, {"ballId": "BallOrange", "dropChanceRelative": 1}])");
    // Three of these hold a ball that outlives them: the chain a red one, the ice a purple one and
    // the flower an orange one.
    const P firstStates[] = {P::BallChainRed, P::BarrelOrange, P::SnailShell, P::Starfish,
                             P::Stone,        P::Wood,         P::Tigress,    P::IceBallPurple,
                             P::PearlShell,   P::Treasure,     P::Flower,     P::FuguBlue};
    // Twelve obstacles 1.2 apart fill the row from -7.0 to 6.2.
    float x = -7.0f;
    for (P kind : firstStates) {
        field.Place(kind, x, 0.0f);
        x += 1.2f;
    }
    support::LogCapture log;
    // A round takes one layer off whatever still stands; a stone, with three states, is gone after
    // three rounds. The remaining rounds must change nothing.
    for (int round = 0; round < 8; ++round) {
        ObstacleField::NextStep();
        for (engine::GameObject* object : field.Run().OnField()) {
            // Freed balls are skipped, since a hit would pop them and they are what the test
            // counts at the end.
            if (auto* fieldObject = object->GetComponent<IFieldObject>();
                fieldObject != nullptr && object->GetComponent<NormalColoredBallObject>() == nullptr)
                fieldObject->ObjectHit(0.0f);
        }
        field.RunSeconds(0.8);
    }

    std::vector<P> left;
    for (engine::GameObject* object : field.Run().OnField())
        left.push_back(field.Run().Registry().GetPoolManagerDataContainerContainer(*object)->ObjectId());
    // Sorted because the order on the field does not matter here.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<P>{P::BallOrange, P::BallPurple, P::BallRed}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(ObstacleBreak, ABoostersExplosionTakesOneLayerOffWhatItReaches) {
    ObstacleField field;
    // The booster shares its row, y 2, with both obstacles, which stand 3 units to either side.
    auto& booster = field.Place<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    field.Place(P::Stone, 3.0f, 2.0f);
    field.Place(P::IceBallGreen, -3.0f, 2.0f);

    booster.ObjectHit(0.0f);
    field.RunSeconds(1.0);

    // The next states appear where the explosion has just struck. Finding them intact shows that
    // one blast does not take a second layer.
    EXPECT_EQ(field.Run().OnFieldOfKind(P::Stone2).size(), 1u);
    EXPECT_EQ(field.Run().OnFieldOfKind(P::IceBallGreen2).size(), 1u);
    EXPECT_TRUE(field.Run().OnFieldOfKind(P::Stone).empty());
    EXPECT_TRUE(field.Run().OnFieldOfKind(P::IceBallGreen).empty());
}
