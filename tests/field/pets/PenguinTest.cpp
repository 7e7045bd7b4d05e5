/*
 * Tests how a penguin falls: flapping with a fading force a moderate distance above a ball, simply
 * falling when it is far up, and not flapping above the ground. PenguinRig builds a headless scene
 * with one ball and one penguin held nearly still, so a test sets the distance and runs frames.
 * The tests first rest the penguin on the ball for a few frames, then lift it and read its force,
 * its flag and its animation state.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/holders/StringStorage.h"
#include "app/holders/TagDataHolder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/pets/Penguin.h"
#include "support/HeadlessHarness.h"

namespace {

// Only the ground's layer is passed to the TagDataHolder; the ball's layer merely has to differ
// from it.
constexpr int GroundLayer = 9;
constexpr int BallLayer = 8;

// A penguin hanging still (no gravity, heavy) above a ball, so the probes read a fixed distance.
class PenguinRig {
public:
    PenguinRig() : _harness(support::HeadlessHarness::DefaultOptions()) {
        TagDataHolder::Layers layers;
        layers._groundLayerId = GroundLayer;
        engine::CreateGameObject("StringStorage")
            .AddComponent<StringStorage>(std::make_shared<TagDataHolder>(layers));
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        ball = &engine::CreateGameObject("Ball");
        ball->SetLayer(BallLayer);
        ball->AddComponent<engine::CircleCollider2D>(0.5f);

        penguinObject = &engine::CreateGameObject("Penguin");
        // Kept inactive while it is put together, so the penguin starts with its pivots, sprites
        // and animator in place. Each test activates it after choosing the height.
        penguinObject->SetActive(false);
        auto& body = penguinObject->AddComponent<engine::Rigidbody2D>();
        // A flap force of 200 on this mass gives an acceleration of just 0.02, so the penguin
        // hardly leaves its place during a test.
        body.SetMass(10000.0f);
        penguinObject->AddComponent<engine::CircleCollider2D>(0.5f);
        penguin = &penguinObject->AddComponent<Penguin>();
        // Three sprites go with the expected range of the random number, 0 to 2.
        penguin->_idleSprite.resize(3);
        for (const float x : {-0.3f, 0.3f}) {
            engine::GameObject& pivot = engine::CreateGameObject("Pivot", &penguinObject->GetTransform());
            // The pivots sit 0.05 below the circle's lowest point. A gap of 4.05 therefore puts
            // them 4.0 above the level of the ball's top.
            pivot.GetTransform().SetLocalPosition({x, -0.55f, 0.0f});
            (x < 0.0f ? penguin->_leftPivot : penguin->_rightPivot) = &pivot;
        }
        // The states are taken from the penguin's own name lists, so any index it draws has a
        // state to play.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("Interract", engine::AnimatorParameterType::Bool);
        for (const auto& state : penguin->_animationSimpleFall) controller->AddState({state});
        for (const auto& state : penguin->_animationFall) controller->AddState({state});
        penguin->_animator = &penguinObject->AddComponent<engine::Animator>(controller);
    }

    // The penguin's lowest point this far above the ball's top.
    void HangAbove(float gap) { penguinObject->GetTransform().SetPosition({0.0f, 0.5f + gap + 0.5f, 0.0f}); }
    // The flap forces seen at each check over the time.
    std::vector<float> ForcesOver(double seconds) {
        // Keeps a value only when it differs from the last one kept, so the list shows the steps
        // of the force and not its value in every frame.
        std::vector<float> forces;
        const double until = seconds;
        double passed = 0.0;
        while (passed < until) {
            _harness.RunFrames(1);
            passed += 1.0 / 60.0;
            if (forces.empty() || forces.back() != penguin->FlapForce())
                forces.push_back(penguin->FlapForce());
        }
        return forces;
    }
    engine::Animator& Animator() const { return *penguin->_animator; }

    support::HeadlessHarness& Harness() { return _harness; }
    engine::GameObject* ball = nullptr;
    engine::GameObject* penguinObject = nullptr;
    Penguin* penguin = nullptr;

private:
    // Initialised before the constructor's body runs, which needs the engine up to create objects.
    support::HeadlessHarness _harness;
};

}  // namespace

TEST(Penguin, FlapsWithAWeakeningForceAboveABallAndTouchingRestoresIt) {
    PenguinRig rig;
    rig.HangAbove(0.0f);  // resting on the ball
    rig.penguinObject->SetActive(true);
    // Six frames are a tenth of a second, enough for the contact to be noticed.
    rig.Harness().RunFrames(6);
    EXPECT_FLOAT_EQ(rig.penguin->FlapForce(), 200.0f);
    EXPECT_FALSE(rig.penguin->IsAirFlying());
    EXPECT_GE(rig.penguin->RandomNumber(), 0);
    EXPECT_LT(rig.penguin->RandomNumber(), 3);

    // 4 units below both probes: within the flapping band.
    rig.HangAbove(4.05f);
    const auto forces = rig.ForcesOver(0.5);
    // The force drops by 40 a check, from 200 to 0 in five steps, all within half a second. It
    // then stays at 0, as a later change would add another entry.
    EXPECT_EQ(forces, (std::vector<float>{200.0f, 160.0f, 120.0f, 80.0f, 40.0f, 0.0f}));
    // The random number is the index of the fall animation in use.
    EXPECT_TRUE(rig.Animator().IsInState(
        rig.penguin->_animationFall[static_cast<size_t>(rig.penguin->RandomNumber())]));
    EXPECT_FALSE(rig.penguin->Interract()) << "a falling penguin ends each check with the flag cleared";

    rig.HangAbove(0.0f);
    rig.Harness().RunFrames(6);
    EXPECT_FLOAT_EQ(rig.penguin->FlapForce(), 200.0f);
}

TEST(Penguin, FarAboveTheNearestObjectItSimplyFalls) {
    PenguinRig rig;
    rig.HangAbove(0.0f);
    rig.penguinObject->SetActive(true);
    rig.Harness().RunFrames(6);
    // Ten units are beyond the flapping band, so no force is spent and the simple fall plays.
    rig.HangAbove(10.0f);
    rig.Harness().RunSeconds(0.3);
    EXPECT_FALSE(rig.penguin->IsAirFlying());
    EXPECT_FLOAT_EQ(rig.penguin->FlapForce(), 200.0f);
    EXPECT_TRUE(rig.Animator().IsInState(
        rig.penguin->_animationSimpleFall[static_cast<size_t>(rig.penguin->RandomNumber())]));
}

TEST(Penguin, TheGroundBelowIsNoReasonToFlap) {
    PenguinRig rig;
    rig.HangAbove(0.0f);
    rig.penguinObject->SetActive(true);
    rig.Harness().RunFrames(6);
    // The gap is the same 4.05 at which the penguin flaps above a ball. The layer is the one thing
    // changed, so it alone explains the different result.
    rig.ball->SetLayer(GroundLayer);
    rig.HangAbove(4.05f);
    rig.Harness().RunSeconds(0.3);
    EXPECT_FALSE(rig.penguin->IsAirFlying());
    EXPECT_FLOAT_EQ(rig.penguin->FlapForce(), 200.0f);
}
