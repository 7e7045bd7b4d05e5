/*
 * Tests of three field objects that give way to something else: a flower's last layer that may
 * turn into a ball, a puffer fish that swells and bursts, and a drop that flies onto a ball and
 * leaves an obstacle there. The tests set up a field from a fragment of level JSON or the default
 * level and place their objects before the recorders start, so the setup itself is not recorded.
 * They then hit or launch the object and compare what the recorders saw.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"
#include "field/ObstacleField.h"
#include "field/flower/Flower.h"
#include "field/flower/Fugu.h"
#include "field/flower/SeaUrchinDrop.h"
#include "level/FieldRun.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"

using field_test::ObstacleField;
using field_test::RemovedRecorder;
using level_test::AddedRecorder;
using P = PrefabName;

namespace {

// Writes one entry per weight, in the order of the table below: {0, 0, 5} gives blue 0, green 0
// and orange 5. No weights give an empty list.
std::string FlowerWeights(const std::vector<int>& weights) {
    // The sixth entry names blue again, so a sixth weight belongs to a valid ball kind. The case
    // that puts 9 there still expects no ball.
    const char* const balls[] = {"BallBlue", "BallGreen", "BallOrange", "BallPurple", "BallRed", "BallBlue"};
    std::string text = R"("flowerBallsInGame": [)";
    for (size_t i = 0; i < weights.size(); ++i) {
        if (i > 0) text += ", ";
        text += R"({"ballId": ")" + std::string(balls[i % 6]) + R"(", "dropChanceRelative": )" +
                std::to_string(weights[i]) + "}";
    }
    return text + "]";
}

}  // namespace

TEST(Flower, TheLastLayerGivesABallDrawnByTheLevelsWeightsWithinItsCandidates) {
    struct Case {
        std::vector<int> weights;
        P ball;  // Non: none
    };
    for (const Case& c :
         {Case{{0, 0, 5, 0, 0}, P::BallOrange}, Case{{0, 0, 0, 0, 7}, P::BallRed},
          Case{{0, 0, 0, 0, 0}, P::Non}, Case{{0, 0, 0, 0, 0, 9}, P::Non}, Case{{}, P::Non}}) {
        SCOPED_TRACE(PrefabNameToString(c.ball) + " from " + std::to_string(c.weights.size()) + " weights");
        ObstacleField field(FlowerWeights(c.weights));
        // The ball is drawn at random, so one flower would prove little; with a single non-zero
        // weight all ten must agree.
        for (int i = 0; i < 10; ++i) {
            engine::GameObject& flower = field.Place(P::Flower3, 1.0f, 1.0f);
            AddedRecorder added;
            RemovedRecorder removed;
            flower.GetComponent<Flower>()->ObjectHit(0.0f);
            EXPECT_EQ(added.Kinds(), c.ball == P::Non ? std::vector<P>{} : std::vector<P>{c.ball});
            // With or without a ball, the flower leaves.
            EXPECT_EQ(removed.CountOf(&flower), 1);
            // The ball is registered as the flower's child, which lets later counts trace it back.
            if (!added.added.empty()) {
                EXPECT_EQ(field.Run().Registry().GetFirstParentId(*added.added[0].object), P::Flower3);
            }
            PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
        }
    }
}

TEST(Fugu, TheSwollenStateBurstsAfterItsEffectAndAsksForAFreshPufferFish) {
    // The allowance of one blue fish is what lets the request made after the burst succeed.
    ObstacleField field(R"("objectsInGame": [{"objectId": "FuguBlue", "objectsAmount": 1}])");
    engine::GameObject& fish = field.Place(P::FuguBlue, 0.0f, 0.0f);
    AddedRecorder added;
    RemovedRecorder removed;
    fish.GetComponent<Fugu>()->ObjectHit(0.0f);
    ASSERT_EQ(added.Kinds(), std::vector<P>{P::FuguBlue2});
    engine::GameObject& swollen = *added.added[0].object;
    ObstacleField::NextStep();

    swollen.GetComponent<Fugu>()->ObjectHit(0.0f);
    // The fish is off the field at the hit itself, while its object stays active until the effect
    // has ended, somewhere between 0.2 and 0.8 seconds.
    EXPECT_EQ(removed.CountOf(&swollen), 1);
    field.RunSeconds(0.2);
    EXPECT_TRUE(swollen.ActiveSelf());  // its effect still plays
    field.RunSeconds(0.6);
    EXPECT_FALSE(swollen.ActiveSelf());
    EXPECT_EQ(added.Kinds(), (std::vector<P>{P::FuguBlue2, P::FuguBlue}));
}

TEST(SeaUrchinDrop, FliesOntoABallSwellingOnTheWayAndLeavesItsKindThere) {
    ObstacleField field;
    field.Place(P::BallGreen, 0.0f, -8.0f);
    engine::GameObject& drop = engine::CreateGameObject("UrchinDrop");
    auto& flight = drop.AddComponent<SeaUrchinDrop>();
    for (float x : {0.0f, 4.0f, 4.0f, 0.0f}) {
        engine::GameObject& marker = engine::CreateGameObject("RoutePoint", &drop.GetTransform());
        marker.GetTransform().SetPosition({x, 8.0f, 0.0f});
        flight._routPointsGameObject.emplace_back(&marker);
    }
    engine::GameObject& visuals = engine::CreateGameObject("Visuals", &drop.GetTransform());
    visuals.SetActive(false);
    flight._seaUrchinDropData = {{P::Stone, nullptr}, {P::Tigress, &visuals}};
    // The reference turns null once the drop is destroyed, so the loop and the last check can ask
    // for it without touching a dead object.
    engine::Ref<engine::GameObject> alive(&drop);
    AddedRecorder added;

    flight.Launch({0.0f, 8.0f, 0.0f}, P::Tigress);
    EXPECT_TRUE(visuals.ActiveSelf());
    // From y 8 to the ball at y -8 is 16 units; speeds between 13.6 and 18.4 give about 0.87 to
    // 1.18 seconds.
    EXPECT_GT(flight.FlyDuration(), 16.0f / 18.4f - 1e-3f);
    EXPECT_LT(flight.FlyDuration(), 16.0f / 13.6f + 1e-3f);
    float largest = 0.0f;
    // Ends at the landing or at the drop's destruction, whichever comes first. The scale is
    // sampled once a frame, so the peak is compared with a tolerance.
    while (alive.Get() != nullptr && added.added.empty()) {
        largest = std::max(largest, alive.Get()->GetTransform().LocalScale().x);
        field.Run().Harness().RunFrames(1);
    }
    EXPECT_NEAR(largest, 1.475f, 0.02f);
    ASSERT_EQ(added.Kinds(), std::vector<P>{P::Tigress});
    EXPECT_NEAR(added.added[0].object->GetTransform().Position().y, -8.0f, 1e-3f);
    field.Run().Harness().RunFrames(1);
    EXPECT_EQ(alive.Get(), nullptr);
}
