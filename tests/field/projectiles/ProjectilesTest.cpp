/*
 * Checks the things that hit, move, freeze or catch balls: bullets, bursts, rockets, the fan's
 * mover, the body utilities and the fall catcher. Most tests place still balls on a field without
 * any of its own, start one effect, step the harness by a known time and ask the recorder which
 * objects left. Timed effects are looked at once just before and once just after the moment they
 * are due. A ball marked as in use is claimed by something else: it is not popped, although the
 * rockets still score it. The follower test at the end needs no level and runs on a bare harness.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/NormalColoredBallObject.h"
#include "field/PlacedField.h"
#include "field/projectiles/BallDisplacementFromFan.h"
#include "field/projectiles/FallObjectCatcher.h"
#include "field/projectiles/PowerUpAnimEffectDestroyer.h"
#include "field/projectiles/PowerUpsPistolBullet.h"
#include "field/projectiles/RigidbodyUtilityCtrl.h"
#include "field/projectiles/RocketExplosionOld.h"
#include "level/FieldRun.h"
#include "play/ObjectPhysicsController.h"
#include "play/PlayableObjectSpawner.h"
#include "play/ScoreCalculator.h"
#include "support/HeadlessHarness.h"
#include "ui/powerups/PanelPowerUpsElementsRockets.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// A level without balls of its own; the test places still balls where it wants and hears every object that
// leaves the field.
class ProjectileField : public ::testing::Test {
protected:
    // The ball has a kinematic body and stays where it is put, until a test makes it dynamic or
    // static. The freeze and reset tests rely on that starting type.
    NormalColoredBallObject& Place(P kind, float x, float y = 0.0f) { return field.Place(kind, x, y); }
    // Matches by the address of the game object, so the component must still be there to be asked
    // after its object has left the field.
    bool Removed(const engine::Component& component) const {
        return recorder.CountOf(&component.GetGameObject()) > 0;
    }
    bool NothingRemoved() const { return recorder.removed.empty(); }

    field_test::PlacedField field;
    // Bound from field, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    level_test::FieldRun& run = field.Run();
    field_test::RemovedRecorder recorder;
};

TEST_F(ProjectileField, ABulletFliesTheDistanceOverItsSpeedAndPopsOnlyATargetThatIsFree) {
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed ? "claimed target" : "free target");
        // The first round leaves entries for its bullet and its ball, and NothingRemoved() in the
        // second round would fail on them.
        recorder.removed.clear();
        NormalColoredBallObject& target = Place(P::BallBlue, 5.0f);
        target.SetIsInUse(claimed);
        engine::GameObject& bullet = PlayableObjectSpawner::Require().SpawnOnScene(P::Bullet);
        auto& shot = *bullet.GetComponent<PowerUpsPistolBullet>();
        // At speed 10 the 5 units to the target take 0.5 seconds, which the two runs below enclose
        // at 0.45 and 0.55.
        shot._speed = 10.0f;
        shot.Shot({0.0f, 0.0f, 0.0f}, target.GetGameObject());
        run.Harness().RunSeconds(0.45);
        EXPECT_TRUE(NothingRemoved()) << "still flying";
        // At a steady speed the bullet is near 4.5 by now; the lower bound leaves room for the
        // frame steps while still proving that it moves.
        EXPECT_GT(bullet.GetTransform().Position().x, 3.5f);
        run.Harness().RunSeconds(0.1);
        EXPECT_TRUE(Removed(shot));
        // The bullet goes in both rounds; a claimed target stays on the field.
        EXPECT_EQ(Removed(target), !claimed);
        // Lets whatever the hit set off come to an end before the next round puts a ball on the
        // same spot.
        run.Harness().RunSeconds(1.0);
    }
}

TEST_F(ProjectileField, ABulletWhoseTargetLeftTheFieldMidFlightHitsNothing) {
    NormalColoredBallObject& target = Place(P::BallBlue, 5.0f);
    engine::GameObject& bullet = PlayableObjectSpawner::Require().SpawnOnScene(P::Bullet);
    bullet.GetComponent<PowerUpsPistolBullet>()->Shot({0.0f, 0.0f, 0.0f}, target.GetGameObject());
    // The target goes while the bullet is in the air. The shot must cope with that on arrival and
    // not remove the ball a second time.
    PlayableObjectSpawner::Require().RemoveFromScene(target.GetGameObject(), P::BallBlue, P::Non, 0.0f);
    // Counted after the target's own removal, so exactly one more entry may follow, and it has to
    // be the bullet.
    const size_t before = recorder.removed.size();
    run.Harness().RunSeconds(1.0);
    ASSERT_EQ(recorder.removed.size(), before + 1);
    EXPECT_EQ(recorder.removed.back().first, &bullet);
}

TEST_F(ProjectileField, TheCircularBurstWaitsAFifthOfASecondThenHitsEveryFreeObjectInReachOnce) {
    NormalColoredBallObject& inReach = Place(P::BallBlue, 1.0f);
    NormalColoredBallObject& claimed = Place(P::BallRed, -1.5f);
    claimed.SetIsInUse(true);
    NormalColoredBallObject& outOfReach = Place(P::BallGreen, 3.0f);
    run.Harness().RunFrames(1);

    engine::GameObject& burstObject = engine::CreateGameObject("Burst");
    // A Ref turns null when its object is destroyed, which a plain pointer would not show; it is
    // how the test sees the burst remove itself.
    engine::Ref<engine::GameObject> burst(&burstObject);
    burstObject.AddComponent<RocketExplosionOld>().LaunchExplosion({});
    // Still short of the 0.2 seconds the burst waits; the next run takes the total to 0.25.
    run.Harness().RunSeconds(0.15);
    EXPECT_TRUE(NothingRemoved());
    EXPECT_NE(burst.Get(), nullptr);
    run.Harness().RunSeconds(0.1);
    EXPECT_EQ(burst.Get(), nullptr);
    // The balls are checked a second later, as a hit ball need not leave the field in the same
    // moment as the burst goes off.
    run.Harness().RunSeconds(1.0);
    EXPECT_TRUE(Removed(inReach));
    EXPECT_FALSE(Removed(claimed));
    EXPECT_FALSE(Removed(outOfReach));
}

TEST_F(ProjectileField, TheFansMoverBringsTheBallToItsPlaceInExactlyHalfASecondAndLeaves) {
    NormalColoredBallObject& ball = Place(P::BallBlue, 0.0f);
    engine::GameObject& object = ball.GetGameObject();
    auto& mover = object.AddComponent<BallDisplacementFromFan>();
    mover.StartDisplacement({3.0f, 1.5f, 0.0f});
    // Half a second is 30 frames here, so after 15 the ball is half way: 1.5 of 3.
    run.Harness().RunFrames(15);
    EXPECT_NEAR(object.GetTransform().Position().x, 1.5f, 0.01f);
    // This makes 29 frames, one short of the arrival: the ball must not be there early and the
    // mover must still be at work.
    run.Harness().RunFrames(14);
    EXPECT_LT(object.GetTransform().Position().x, 3.0f);
    EXPECT_NE(object.GetComponent<BallDisplacementFromFan>(), nullptr);
    run.Harness().RunFrames(1);
    // Compared exactly, without a tolerance: the last step has to land on the given place and
    // leave no rounding remainder.
    EXPECT_EQ(object.GetTransform().Position(), (engine::Vector3{3.0f, 1.5f, 0.0f}));
    // The mover is still attached in the frame of the arrival and is gone one frame later.
    run.Harness().RunFrames(1);
    EXPECT_EQ(object.GetComponent<BallDisplacementFromFan>(), nullptr);
}

TEST_F(ProjectileField, AMoverOfABallThatLeavesTheFieldIsGoneWhenTheBallComesBack) {
    NormalColoredBallObject& ball = Place(P::BallBlue, 0.0f);
    engine::GameObject& object = ball.GetGameObject();
    object.AddComponent<BallDisplacementFromFan>().StartDisplacement({3.0f, 0.0f, 0.0f});
    // Five of the 30 frames, so the ball is switched off in the middle of its move.
    run.Harness().RunFrames(5);
    object.SetActive(false);
    // The mover's removal is given a frame to take effect before the ball returns. A mover left
    // behind would go on pulling the reused ball towards the old place.
    run.Harness().RunFrames(1);
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<BallDisplacementFromFan>(), nullptr);
}

TEST_F(ProjectileField, TheFreezeStillsOnlyDynamicBodiesAndTheReleaseGivesExactlyThoseBack) {
    NormalColoredBallObject& moving = Place(P::BallBlue, 0.0f);
    // Of the three balls this is the only dynamic one; the velocity is there to show that the
    // freeze clears it.
    moving.ChangeRigidBodyDynamicState(true);
    moving.GetRigidBody()->SetVelocity({0.0f, -3.0f});
    NormalColoredBallObject& kinematic = Place(P::BallGreen, 2.0f);
    NormalColoredBallObject& fixed = Place(P::BallRed, 4.0f);
    fixed.GetRigidBody()->SetBodyType(engine::RigidbodyType2D::Static);

    ObjectPhysicsController& physics = ObjectPhysicsController::Require();
    physics.DisablePhysicsComponenent(false);
    // One of three bodies is remembered: the kinematic and the static ball were still already and
    // are not recorded.
    EXPECT_EQ(physics.RememberedBodies(), 1);
    EXPECT_EQ(moving.GetRigidBody()->BodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(moving.GetRigidBody()->Velocity(), (engine::Vector2{}));

    physics.ResetRigidBody2D();
    EXPECT_EQ(physics.RememberedBodies(), 0);
    EXPECT_EQ(moving.GetRigidBody()->BodyType(), engine::RigidbodyType2D::Dynamic);
    // A release that simply made all bodies dynamic would pass the check above and fail on these
    // two.
    EXPECT_EQ(kinematic.GetRigidBody()->BodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(fixed.GetRigidBody()->BodyType(), engine::RigidbodyType2D::Static);
}

TEST_F(ProjectileField, TheBodyResetGivesEveryBodyItsInitialSettingsButTheExceptedOnesKeepTheirs) {
    NormalColoredBallObject& reset = Place(P::BallBlue, 0.0f);
    NormalColoredBallObject& kept = Place(P::BallGreen, 2.0f);
    // Both balls get a scale other than the initial 1, so a reset and a skipped body can be told
    // apart.
    kept.GetRigidBody()->SetGravityScale(0.25f);
    reset.GetRigidBody()->SetGravityScale(0.25f);
    RigidbodyUtilityCtrl::ResetAllRigidBodyObjects({&kept.GetGameObject()});
    // The ball was placed kinematic, so its body type is also something the reset changed, not
    // just the gravity scale.
    EXPECT_EQ(reset.GetRigidBody()->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(reset.GetRigidBody()->GravityScale(), 1.0f);
    EXPECT_EQ(kept.GetRigidBody()->BodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(kept.GetRigidBody()->GravityScale(), 0.25f);
}

TEST_F(ProjectileField, TheCatcherPutsAnObjectAtOrBelowTheRimBackIntoTheStage) {
    engine::GameObject& rim = engine::CreateGameObject("Rim");
    rim.GetTransform().SetPosition({0.0f, -20.0f, 0.0f});
    auto& catcher = engine::CreateGameObject("Catcher").AddComponent<FallObjectCatcher>();
    catcher._rimPoint = &rim;
    EXPECT_EQ(catcher.Timer(), 1.0f);
    NormalColoredBallObject& above = Place(P::BallBlue, 0.0f, -19.0f);
    // Exactly at the height of the rim: this pins the comparison as "at or below", while the ball
    // one unit higher must not be touched.
    NormalColoredBallObject& fallen = Place(P::BallRed, 0.0f, -20.0f);
    // The check is called directly and no frame runs, so a caught object has to be moved within
    // the call itself.
    catcher.VerifiPosition(above.GetGameObject(), true);
    catcher.VerifiPosition(fallen.GetGameObject(), true);
    EXPECT_EQ(above.GetTransform().Position().y, -19.0f);
    // At least 5 units above the rim; the exact place inside the stage is left open.
    EXPECT_GT(fallen.GetTransform().Position().y, -15.0f);
}

// The rockets' panel with a start point below the field and no inner points: each rocket flies straight up.
class RocketsField : public ProjectileField {
protected:
    void SetUp() override {
        ProjectileField::SetUp();
        engine::GameObject& panel = engine::CreateGameObject("Rockets");
        engine::GameObject& spawn = engine::CreateGameObject("Spawn");
        spawn.GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
        rockets = &panel.AddComponent<PanelPowerUpsElementsRockets>();
        // The rockets start from this point, so it is set before any test launches them.
        rockets->_spawn = &spawn;
        EventsHolderPanels::OnDeactivatePowerUp.Subscribe(onEnd);
    }
    void TearDown() override {
        // onEnd captures this fixture and the event outlives it, so a handler left behind would
        // write into a destroyed object.
        EventsHolderPanels::OnDeactivatePowerUp.UnsubscribeAll(onEnd);
        ProjectileField::TearDown();
    }

    PanelPowerUpsElementsRockets* rockets = nullptr;
    int ends = 0;
    Delegate<void()> onEnd{[this] { ++ends; }};
};

TEST_F(RocketsField, TheThirdArrivalPopsTheFreeObjectsInReachScoresClaimedOnesTooAndEndsThePowerUp) {
    NormalColoredBallObject& target = Place(P::BallBlue, 0.0f);
    NormalColoredBallObject& beside = Place(P::BallGreen, 1.5f);
    NormalColoredBallObject& claimed = Place(P::BallRed, -1.5f);
    claimed.SetIsInUse(true);
    NormalColoredBallObject& far = Place(P::BallOrange, 4.0f);
    run.Harness().RunFrames(1);
    const int rocketsStock = AccessorPlayerData::Rocket();
    const int score = AccessorPlayerData::Score();
    // The claimed ball is in the list although it will not be popped, and the far one is left out:
    // the score covers what is in reach, claimed or not.
    engine::GameObject* scored[] = {&target.GetGameObject(), &beside.GetGameObject(),
                                    &claimed.GetGameObject()};
    // Worked out before the launch, while the balls are still in place.
    const int expected = ScoreCalculator::CalcScore(scored, true);
    // With an expected score of 0 the comparison below would also pass if nothing were scored.
    ASSERT_GT(expected, 0);

    rockets->LaunchRockets(&target.GetGameObject());
    // The stock is paid at the launch and not at the arrival. It stops at 0, so a player with none
    // keeps 0 instead of going to -1.
    EXPECT_EQ(AccessorPlayerData::Rocket(), std::max(0, rocketsStock - 1));
    // The counter holds the rockets still to arrive; the power-up ends when it has come down to 0.
    EXPECT_EQ(rockets->Counter(), 3);
    // The end is expected between 1.2 and 1.6 seconds after the launch, and nothing may pop before
    // it.
    run.Harness().RunSeconds(1.2);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(Removed(target));
    run.Harness().RunSeconds(0.4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(rockets->Counter(), 0);
    EXPECT_EQ(AccessorPlayerData::Score() - score, expected);
    // The score is there at the end of the power-up, but the balls are given time to leave the
    // field.
    run.Harness().RunSeconds(1.0);
    EXPECT_TRUE(Removed(target));
    EXPECT_TRUE(Removed(beside));
    EXPECT_FALSE(Removed(claimed));
    EXPECT_FALSE(Removed(far));
}

TEST_F(RocketsField, AnEmptyCircleStillExplodesForNoScoreAndAStrayArrivalChangesNothing) {
    // A plain object with no ball around it, so the circle around the impact is empty.
    engine::GameObject& target = engine::CreateGameObject("Nothing here");
    target.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    const int score = AccessorPlayerData::Score();
    rockets->LaunchRockets(&target);
    run.Harness().RunSeconds(2.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(AccessorPlayerData::Score(), score);
    bool exploded = false;
    // Each entry pairs the removed object with its kind. Finding the explosion's kind proves that
    // it was shown and also taken away again.
    for (const auto& entry : recorder.removed) exploded = exploded || entry.second == P::RocketExplosion;
    EXPECT_TRUE(exploded) << "the explosion showed and went";
    // An arrival with no rocket in flight: the counter is already 0 and must not end the power-up
    // a second time.
    EventsHolderPanels::RocketTargetAchived();
    EXPECT_EQ(ends, 1);
}

TEST(EffectFollower, KeepsTheEffectOnItsTargetForItsClipsLengthThenDestroysIt) {
    support::HeadlessHarness harness;
    auto clip = std::make_shared<engine::AnimationClip>("Puff");
    clip->SetLength(0.3f);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState({"Puff", clip});
    engine::GameObject& target = engine::CreateGameObject("Target");
    engine::GameObject& effectObject = engine::CreateGameObject("Effect");
    engine::Ref<engine::GameObject> effect(&effectObject);
    // The animator with its clip comes first, because the follower takes its delay from the clip's
    // length as soon as it gets a target.
    effectObject.AddComponent<engine::Animator>(controller);
    auto& follower = effectObject.AddComponent<PowerUpAnimEffectDestroyer>();
    follower.SetTargetToFollow(&target.GetTransform(), {0.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(follower.Delay(), 0.3f);
    // Moved after the follower was attached, so the effect has to track the target: (2, 0) plus
    // the offset (0, 1) is (2, 1).
    target.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    harness.RunSeconds(0.1);
    EXPECT_EQ(effectObject.GetTransform().Position(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
    // Brings the total to 0.4 seconds, past the clip's 0.3.
    harness.RunSeconds(0.3);
    EXPECT_EQ(effect.Get(), nullptr);
}

}  // namespace
