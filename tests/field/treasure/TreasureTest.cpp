/*
 * Checks how chests, pearls and spinners behave when hit, left alone or cleared, mostly through
 * the events they raise. The chest tests and the first pearl test place an object on an
 * ObstacleField, call its hit method directly and read the outcome from recorders, which have to
 * exist before the hit whose events they should see. Time is then advanced in small steps that
 * land on either side of an expected delay. The fan test wires its objects by hand on a bare
 * harness, while the octopus spinner test launches a whole level.
 */
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/IFieldObject.h"
#include "field/ObstacleField.h"
#include "field/obstacles/PearlShell.h"
#include "field/treasure/FanRotator.h"
#include "field/treasure/Pearl.h"
#include "field/treasure/Treasure.h"
#include "field/treasure/TreasureDropDown.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using field_test::ObstacleField;
using field_test::RemovedRecorder;
using field_test::SoundCounter;
using level_test::AddedRecorder;
using P = PrefabName;

// With 300 draws over three states the even share is 100, and the bounds are exclusive, so counts
// from 66 to 134 pass. For fair draws the standard deviation is about 8, which puts the margin of
// 35 beyond four deviations and makes a chance failure rare.
TEST(Treasure, AClosedChestOpensSilentlyToEachOfItsStatesAlike) {
    ObstacleField field;
    SoundCounter sound(EventsHolderAudio::OnPlayableObjectTreasure);
    std::map<P, int> opened;
    constexpr int Draws = 300;
    for (int i = 0; i < Draws; ++i) {
        auto& chest = field.Place<Treasure>(P::Treasure, 0.0f, 0.0f);
        // A fresh recorder in each round, made after the chest is placed, so that entry 0 is what
        // the hit brought in.
        AddedRecorder added;
        chest.ObjectHit(0.0f);
        ASSERT_EQ(added.added.size(), 1u);
        ++opened[added.added[0].kind];
        // Empties the field between rounds; otherwise the opened chests would pile up on the same
        // spot over 300 draws.
        PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
    }
    EXPECT_EQ(sound.count, 0);
    // The map gains a key for each kind seen, so a size of 3 also rules out a fourth outcome. It
    // is asserted before the loop because operator[] would insert a zero for a missing kind.
    ASSERT_EQ(opened.size(), 3u);
    for (P kind : {P::Treasure2Comb, P::Treasure2Crown, P::Treasure2Goble}) {
        EXPECT_GT(opened[kind], Draws / 3 - 35) << PrefabNameToString(kind);
        EXPECT_LT(opened[kind], Draws / 3 + 35) << PrefabNameToString(kind);
    }
}

// The item's time on the field is bracketed: the comb is still active after 0.4 s and gone after
// 0.9 s. By then a Treasure, the kind listed in objectsInGame, has been added as the second entry.
TEST(Treasure, AnItemShowsThenLeavesAsAGoalAndAsksForAChest) {
    ObstacleField field(R"("objectsInGame": [{"objectId": "Treasure", "objectsAmount": 1}])");
    auto& chest = field.Place<Treasure>(P::Treasure3Comb, 0.0f, 0.0f);
    AddedRecorder added;
    chest.ObjectHit(0.0f);
    ASSERT_EQ(added.Kinds(), std::vector<P>{P::Comb});
    // Refers to the game object and not to the recorder's entry, so it stays usable when the
    // vector grows with the next addition.
    engine::GameObject& comb = *added.added[0].object;

    field.RunSeconds(0.4);
    EXPECT_TRUE(field.Run().Registry().CheckIfActiveOnScene(comb));
    field.RunSeconds(0.5);
    EXPECT_FALSE(field.Run().Registry().CheckIfActiveOnScene(comb));
    EXPECT_EQ(added.Kinds(), (std::vector<P>{P::Comb, P::Treasure}));
}

TEST(Pearl, TheLastShellsPearlLeavesATenthOfASecondLaterWhateverHitsItAndAsksForAShell) {
    ObstacleField field(R"("objectsInGame": [{"objectId": "PearlShell", "objectsAmount": 1}])");
    auto& shell = field.Place<PearlShell>(P::PearlShell3, 0.0f, 0.0f);
    AddedRecorder added;
    RemovedRecorder removed;
    shell.ObjectHit(0.0f);
    ASSERT_EQ(added.Kinds(), std::vector<P>{P::Pearl});
    engine::GameObject& pearl = *added.added[0].object;
    auto& fieldPearl = *pearl.GetComponent<Pearl>();

    // Two further hits, one of each sort, before the pearl is due to leave. The user's hit reports
    // false, and the removal count of exactly 1 below shows that neither hit causes a second
    // removal.
    fieldPearl.ObjectHit(0.0f);
    EXPECT_FALSE(fieldPearl.ObjectHitByUser(0.0f));
    // The running time is 0.05 s here, 0.15 s after the next step and 0.45 s after the last, so
    // the first two checks enclose a delay of 0.1 s.
    field.RunSeconds(0.05);
    EXPECT_EQ(removed.CountOf(&pearl), 0);
    field.RunSeconds(0.1);
    EXPECT_EQ(removed.CountOf(&pearl), 1);
    field.RunSeconds(0.3);
    EXPECT_EQ(added.Kinds(), (std::vector<P>{P::Pearl, P::PearlShell}));
}

TEST(FanRotator, ATurningSpinnerTurnsEachPhysicsStepAnInfluencedOneOnlyWhenHit) {
    support::HeadlessHarness harness;
    auto makeSpinner = [](FanRotator::Types type) -> FanRotator& {
        engine::GameObject& object = engine::CreateGameObject("Spinner");
        // Stays inactive until type, body and speed are set, so that activation finds them in
        // place. The lambda leaves the body type and constraints alone; the checks below read what
        // the fan made of them.
        object.SetActive(false);
        object.AddComponent<engine::CircleCollider2D>(0.5f);
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        auto& fan = object.AddComponent<FanRotator>();
        fan._type = type;
        fan._rb = &body;
        fan._speedRotate = 100.0f;
        object.SetActive(true);
        return fan;
    };
    FanRotator& turning = makeSpinner(FanRotator::Types::Rotation);
    FanRotator& influenced = makeSpinner(FanRotator::Types::Influenced);
    EXPECT_TRUE(turning._rb.Get()->IsKinematic());
    EXPECT_FALSE(influenced._rb.Get()->IsKinematic());
    EXPECT_EQ(influenced._rb.Get()->Constraints(), engine::RigidbodyConstraints2D::FreezePosition);

    // Called directly, so exactly one step is measured: a speed of 100 turns the spinner by 1
    // degree.
    turning.FixedUpdate();
    EXPECT_NEAR(turning.GetTransform().EulerAngles().z, 1.0f, 1e-4f);
    // This z is the quaternion's component, not an angle: at 1 degree it is about sin(0.5 degrees)
    // = 0.0087. The second step is therefore expected near 2.0087, and the tolerance of 1e-4 tells
    // that apart from a plain 2.
    const float z = turning.GetTransform().Rotation().z;
    turning.FixedUpdate();
    EXPECT_NEAR(turning.GetTransform().EulerAngles().z, 2.0f + z, 1e-4f);
    turning.ObjectHit(0.0f);
    EXPECT_FLOAT_EQ(turning._rb.Get()->AngularVelocity(), 0.0f);

    // Ten frames without a hit are the control: the influenced spinner stays still until ObjectHit
    // is called. The check after the hit takes the absolute value, so either direction of turning
    // passes.
    harness.RunFrames(10);
    EXPECT_FLOAT_EQ(influenced._rb.Get()->AngularVelocity(), 0.0f);
    influenced.ObjectHit(0.0f);
    harness.RunFrames(2);
    EXPECT_GT(std::abs(influenced._rb.Get()->AngularVelocity()), 0.0f);
}

TEST(OctopusSpinner, TheLevelPlacesOnePerSpinnerEntryHeldInPlace) {
    level_test::FieldRun run;
    support::LogCapture log;
    run.Launch(level_test::LevelText(level_test::TwoStages(
                   R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [], "spinner": [
                       {"objectId": "OctopusSpinner", "position": [1.5, -4], "color": "", "scale": 1.5},
                       {"objectId": "OctopusSpinner", "position": [-3, 2], "color": "", "scale": 0},
                       {"objectId": "NoSuchSpinner", "position": [0, 0], "color": "", "scale": 1}])")),
               5);
    run.Harness().RunSeconds(1.0);

    const auto spinners = run.OnFieldOfKind(P::OctopusSpinner);
    // Three entries yield two spinners, because the unknown id is skipped at the cost of the one
    // logged error counted below. A scale of 1.5 is kept, while a scale of 0 comes out as 1.
    ASSERT_EQ(spinners.size(), 2u);
    EXPECT_FLOAT_EQ(spinners[0]->GetTransform().Position().x, 1.5f);
    EXPECT_FLOAT_EQ(spinners[0]->GetTransform().Position().y, -4.0f);
    EXPECT_FLOAT_EQ(spinners[0]->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(spinners[1]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(spinners[1]->GetComponent<engine::Rigidbody2D>()->IsKinematic());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(Pearl, APearlTakenOffTheFieldBeforeItLeavesIsNotCollected) {
    ObstacleField field(R"("goal": [{"objectToCollectID": "pearl", "amountToCollect": 3}])");
    int received = 0;
    Delegate<void(engine::GameObject*, PrefabName)> handler(
        [&received](engine::GameObject*, PrefabName) { ++received; });
    EventsHolderPlayableObject::OnGoalObjectReceived.Subscribe(handler);

    engine::GameObject& kept = field.Place(P::Pearl, -2.0f, 0.0f);
    engine::GameObject& cleared = field.Place(P::Pearl, 2.0f, 0.0f);
    // As a stage clearing does: off the field at once, parked later.
    PlayableObjectSpawner::Require().RemoveFromScene(cleared, P::Pearl, P::Non, 0.5f);
    // Long enough for the kept pearl to leave by itself, yet short of the 0.5 s passed to
    // RemoveFromScene, so the cleared pearl is tested while its parking is still pending.
    field.RunSeconds(0.3);
    // The handler refers to a local counter and the event outlives the test, so it has to be
    // unsubscribed before the test returns.
    EventsHolderPlayableObject::OnGoalObjectReceived.UnsubscribeAll(handler);

    EXPECT_EQ(received, 1);
    EXPECT_FALSE(field.Run().Registry().CheckIfActiveOnScene(kept));
}
