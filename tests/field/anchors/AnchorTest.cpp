/*
 * Follows an anchor through its life on a launched level: counting down as goal icons arrive,
 * cutting its rope, falling and fading, and being set up again for new parameters. The helper
 * class writes the level text, finds the anchor that was spawned and feeds it red balls. Removing
 * a ball only starts an icon on its way, so tests wait for the counter before they judge the
 * result. Some tests skip the flight and call the anchor directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "field/FieldObjectAbstract.h"
#include "field/anchors/Anchor.h"
#include "field/rope/Rope.h"
#include "level/AnchorParametersContainer.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "play/PlayableObjectSpawner.h"
#include "ui/goals/GoalIconReceiversHolder.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// A level whose player starts on stage 1 (around y 40), with no balls of its own and one anchor that wants
// `amount` red balls; its wheel stands at `wheelY`.
class AnchorField {
public:
    // The anchor hangs 4 below its wheel: a wheelY of 38 gives the wheel at (2, 38) and the anchor
    // at (4, 34).
    explicit AnchorField(int amount = 3, float wheelY = 38.0f) {
        const std::string anchors =
            R"("locksInGame": [{"lockColor": "red", "amount": )" + std::to_string(amount) +
            R"(, "positionBase": [2, )" + std::to_string(wheelY) + R"(], "positionAnchor": [4, )" +
            std::to_string(wheelY - 4.0f) + R"(], "rotationZAnchor": 30, "ropeSegments": []}])";
        _run.Launch(level_test::LevelText(level_test::TwoStages(
                        R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [], )" + anchors)),
                    5);
        _run.Harness().RunFrames(3);
        const auto anchors_ = _run.OnFieldOfKind(P::AnchorHawser);
        // Stays null if the level spawned no anchor. The accessors below dereference it, so each
        // test asserts it first.
        if (!anchors_.empty()) anchor = anchors_.front()->GetComponent<Anchor>();
    }

    // A red ball on the field that leaves it as a collected object, as a popped ball does.
    void CollectRed() {
        engine::GameObject& ball = PlayableObjectSpawner::Require().SpawnOnScene(P::BallRed);
        ball.GetTransform().SetPosition({-5.0f, 35.0f, 0.0f});
        ball.GetComponent<FieldObjectAbstract>()->RemoveSelf({}, 0.0f, P::Non);
    }

    // The collected balls' icons fly to the anchor: frames until its counter shows `counter`.
    void AwaitIcons(const std::string& counter) {
        // Gives up after 120 frames, so a lost icon shows as a failed counter check in the test
        // instead of an endless loop.
        for (int frame = 0; frame < 120 && Counter() != counter; ++frame) _run.Harness().RunFrames(1);
    }

    std::vector<IGoalIconReceiver*> RedReceivers() const {
        std::vector<IGoalIconReceiver*> receivers;
        GoalIconReceiversHolder::Require().GetGoalIconReceivers("red", receivers);
        return receivers;
    }

    std::string Counter() const { return anchor->_textCounter->Text(); }
    Rope& AnchorRope() const { return *anchor->_ropeGameObject; }
    float Alpha() const { return anchor->_anchorSpritesRenderers.front()->GetColor().a; }

    FieldRun& Run() { return _run; }
    Anchor* anchor = nullptr;

private:
    FieldRun _run;
};

}  // namespace

TEST(Anchor, CountsDownFromArrivingIconsThenCutsItsRopeLetsGoAndFades) {
    AnchorField field;
    ASSERT_NE(field.anchor, nullptr);
    ASSERT_EQ(AccessorPlayerData::Stage(), 1);
    EXPECT_EQ(field.anchor->Stage(), 1);
    EXPECT_EQ(field.Counter(), "3");
    ASSERT_TRUE(field.AnchorRope().IsCreated()) << "a straight rope from the wheel to the anchor";
    EXPECT_GT(field.AnchorRope().SegmentAmount(), 0);
    EXPECT_EQ(field.RedReceivers(), std::vector<IGoalIconReceiver*>{field.anchor});

    field.CollectRed();
    field.CollectRed();
    // Two of three collected leaves 1, and the anchor must still be closed there.
    field.AwaitIcons("1");
    EXPECT_EQ(field.Counter(), "1");
    EXPECT_FALSE(field.anchor->IsOpen());
    field.CollectRed();
    field.AwaitIcons("0");
    EXPECT_EQ(field.Counter(), "0");
    EXPECT_TRUE(field.anchor->IsOpen());
    // Open means finished: it turns icons away at once, before the rope is cut.
    EXPECT_FALSE(field.anchor->ICanReceiveIcon());

    // The cut waits its delay.
    field.Run().Harness().RunSeconds(0.2);
    EXPECT_FALSE(field.AnchorRope().IsCutted());
    EXPECT_TRUE(field.anchor->_anchorBaseKinematic->Simulated());
    // The rope holds at 0.2 s after the counter reached 0 and is cut by 0.3 s. The base body and
    // both joints are switched off along with it, so nothing holds the anchor any more.
    field.Run().Harness().RunSeconds(0.1);
    EXPECT_TRUE(field.AnchorRope().IsCutted());
    EXPECT_FALSE(field.anchor->_anchorBaseKinematic->Simulated());
    EXPECT_FALSE(field.anchor->_anchorHingeJoint->Enabled());
    EXPECT_FALSE(field.anchor->_anchorSpringJoint->Enabled());

    // It fades over its disappearing time and stays at the last alpha set.
    const float before = field.anchor->_anchorRigidBodyDynamic->Position().y;
    field.Run().Harness().RunSeconds(0.8);
    // The fade is linear over 1.65 s: after 0.8 s the alpha is about 0.52. The margin covers the
    // part of the last 0.1 s that came after the cut.
    EXPECT_NEAR(field.Alpha(), 1.0f - 0.8f / 1.65f, 0.05f);
    EXPECT_LT(field.anchor->_anchorRigidBodyDynamic->Position().y, before - 1.0f) << "the anchor falls free";
    field.Run().Harness().RunSeconds(1.5);
    // By now 2.3 s have passed, more than the whole fade. The last alpha set may lie just above 0,
    // hence a bound and not equality.
    EXPECT_LT(field.Alpha(), 0.03f);

    // A fourth red ball no longer reaches the anchor.
    EXPECT_TRUE(field.RedReceivers().empty());
    field.CollectRed();
    EXPECT_EQ(field.anchor->AmountToCollect(), 0);
}

TEST(Anchor, TakesNoIconsWhileThePlayerIsOnAnotherStage) {
    // A wheel at y 2 puts the anchor on stage 0, while the player starts on stage 1.
    AnchorField field(3, 2.0f);
    ASSERT_NE(field.anchor, nullptr);
    EXPECT_EQ(field.anchor->Stage(), 0);
    EXPECT_FALSE(field.anchor->ICanReceiveIcon());
    field.CollectRed();
    EXPECT_EQ(field.anchor->AmountToCollect(), 3);
    EXPECT_EQ(field.Counter(), "3");
}

TEST(Anchor, AnIconOfAnotherKindIsNotCounted) {
    AnchorField field;
    ASSERT_NE(field.anchor, nullptr);
    // Called directly, past the check whether icons are welcome. All three calls pass a null
    // object and differ only in the goal id, so the id alone decides what counts.
    field.anchor->GoalIconReceived(nullptr, "blue", 0.0f);
    field.anchor->GoalIconReceived(nullptr, "no such goal", 0.0f);
    EXPECT_EQ(field.anchor->AmountToCollect(), 3);
    field.anchor->GoalIconReceived(nullptr, "red", 0.0f);
    EXPECT_EQ(field.anchor->AmountToCollect(), 2);
}

TEST(Anchor, AnAnchorWithoutALookForItsKindIsLeftAsItWas) {
    AnchorField field;
    ASSERT_NE(field.anchor, nullptr);
    AnchorParametersContainer parameters;
    parameters.SetTargetObjectId(P::Stone);
    parameters.SetTargetObjectAmount(9);
    parameters.SetAnchorPosition({-4.0f, 30.0f});
    // The kind has no look, so the whole set of parameters is refused: the amount stays 3 and does
    // not become 9.
    field.anchor->Construct(parameters);
    EXPECT_EQ(field.anchor->TargetObjectId(), P::BallRed);
    EXPECT_EQ(field.anchor->AmountToCollect(), 3);
}

TEST(Anchor, AReusedAnchorStandsWhereItsNewParametersPutItHoldingAgain) {
    AnchorField field(1);
    ASSERT_NE(field.anchor, nullptr);
    Anchor& anchor = *field.anchor;
    engine::GameObject& base = *anchor._anchorBasePhysics;
    // Local poses from before the cut. The anchor falls afterwards, so these are the only record
    // of where its parts belong.
    const engine::Vector3 baseLocal = base.GetTransform().LocalPosition();
    const engine::Vector3 bodyLocal = anchor._anchorRigidBodyDynamic->GetTransform().LocalPosition();
    field.CollectRed();
    // Long enough for the icon's flight, the cut and some of the fall and fade, so there is real
    // change for the reuse to undo.
    field.Run().Harness().RunSeconds(1.5);
    ASSERT_TRUE(field.AnchorRope().IsCutted());

    // Parked by the registry, then taken again for another level's anchor.
    anchor.GetGameObject().SetActive(false);
    anchor.GetGameObject().SetActive(true);
    AnchorParametersContainer parameters;
    // Kind and amount both differ from the first use (red, 1), so a value left over would show.
    parameters.SetTargetObjectId(P::BallBlue);
    parameters.SetTargetObjectAmount(4);
    parameters.SetAnchorPosition({-3.0f, 33.0f});
    parameters.SetAnchorRotation(0.0f);
    parameters.SetWheelPosition({-3.0f, 37.0f});
    anchor.Construct(parameters);
    field.Run().Harness().RunFrames(2);

    EXPECT_FALSE(anchor.IsOpen());
    EXPECT_EQ(anchor.AmountToCollect(), 4);
    EXPECT_EQ(field.Counter(), "4");
    EXPECT_NEAR(base.GetTransform().LocalPosition().x, baseLocal.x, 1e-3f);
    EXPECT_NEAR(base.GetTransform().LocalPosition().y, baseLocal.y, 1e-3f);
    const engine::Vector3 driver = anchor._anchorRotationDriver->GetTransform().Position();
    EXPECT_NEAR(driver.x, -3.0f, 1e-3f);
    EXPECT_NEAR(driver.y, 33.0f, 1e-3f);
    EXPECT_NEAR(anchor._anchorRotationDriver->GetTransform().EulerAngles().z, 0.0f, 1e-2f);
    // A looser margin than for the base, since this body is simulated and may move a little in the
    // two frames run.
    EXPECT_NEAR(anchor._anchorRigidBodyDynamic->GetTransform().LocalPosition().y, bodyLocal.y, 0.1f);
    EXPECT_TRUE(anchor._anchorBaseKinematic->Simulated());
    EXPECT_TRUE(anchor._anchorHingeJoint->Enabled());
    // Full alpha again, so the fade of the first use has neither stayed nor gone on.
    EXPECT_FLOAT_EQ(field.Alpha(), 1.0f);
    EXPECT_TRUE(field.AnchorRope().IsCreated());
    EXPECT_FALSE(field.AnchorRope().IsCutted());
}
