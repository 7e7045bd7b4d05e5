/*
 * Explodes boosters on a placed field and checks which balls go, what score they bring, where the
 * rays of each booster type start and point, and how an object on the stopper layer cuts a ray's
 * destruction short. The two tests that explode something place their objects first, create the
 * removal recorder next, then call ObjectHit and run one second, because the outcome shows in
 * removals and positions after frames have passed. The ray test runs no frames and reads
 * ExplosionRays straight after placing each booster.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "app/holders/StringStorage.h"
#include "app/player/AccessorPlayerData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/NormalColoredBallObject.h"
#include "field/PlacedField.h"
#include "field/boosters/BoosterCross.h"
#include "field/boosters/BoosterMine.h"
#include "field/boosters/BoosterRow.h"
#include "level/FieldRun.h"
#include "play/ScoreCalculator.h"

using field_test::PlacedField;
using field_test::RemovedRecorder;
using P = PrefabName;

TEST(BoosterExplosion, ARowBoosterClearsItsBandAndScoresWhatItDestroyed) {
    PlacedField field;
    auto& booster = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    // The band of a size-1 row is 4.0 high and 8.5 long each way.
    std::vector<NormalColoredBallObject*> inBand{
        &field.Place(P::BallRed, -3.0f, 2.0f), &field.Place(P::BallBlue, 2.0f, 2.0f),
        &field.Place(P::BallGreen, 6.0f, 3.8f), &field.Place(P::BallRed, 7.5f, 0.3f)};
    // Around the row at y 2 the band spans y 0 to 4, so 3.8 and 0.3 lie just inside it, while 5
    // and -1 are a full unit beyond its edges.
    std::vector<NormalColoredBallObject*> outside{&field.Place(P::BallRed, 2.0f, 5.0f),      // above the band
                                                  &field.Place(P::BallBlue, -2.0f, -1.0f)};  // below it
    int expectedScore = 0;
    // Worked out before the hit, so each id is read while its ball is still on the field.
    for (NormalColoredBallObject* ball : inBand)
        expectedScore += ScoreCalculator::Calc(ball->GetObjectId(), 1, true);
    RemovedRecorder removed;
    // The player's score is a running total, so only the difference across the explosion is
    // compared.
    const int scoreBefore = AccessorPlayerData::Score();

    booster.ObjectHit(0.0f);
    field.Run().Harness().RunSeconds(1.0);

    // Exactly one removal each: a ball met by more than one ray must not be destroyed or scored
    // twice.
    for (NormalColoredBallObject* ball : inBand) EXPECT_EQ(removed.CountOf(&ball->GetGameObject()), 1);
    for (NormalColoredBallObject* ball : outside) EXPECT_EQ(removed.CountOf(&ball->GetGameObject()), 0);
    EXPECT_EQ(removed.CountOf(&booster.GetGameObject()), 1);
    // The booster's own total and the player's gain must agree, and the row that was hit adds
    // nothing for itself.
    EXPECT_EQ(booster.TotalScoreAmount(), expectedScore);
    EXPECT_EQ(AccessorPlayerData::Score() - scoreBefore, expectedScore);
}

TEST(BoosterExplosion, EachTypeCastsItsRaysFromTheBoostersPlace) {
    PlacedField field;
    const auto& row = field.PlaceAs<BoosterRow>(P::BoosterRow, 1.0f, 2.0f);
    const std::vector<BoosterRay> rowRays = row.ExplosionRays();
    ASSERT_EQ(rowRays.size(), 10u);
    const float rowHeights[] = {0.4f, 1.2f, 2.0f, 2.8f, 3.6f};  // y − 1.6 to y + 1.6 in steps of 0.8
    for (std::size_t k = 0; k < 5; ++k) {
        for (std::size_t side = 0; side < 2; ++side) {
            // Rays come in left and right pairs from the bottom up: k = 3 gives rays 6 and 7, both
            // at height 2.8.
            const BoosterRay& ray = rowRays[2 * k + side];
            EXPECT_NEAR(ray.origin.x, 1.0f, 1e-5f);
            EXPECT_NEAR(ray.origin.y, rowHeights[k], 1e-5f);
            EXPECT_EQ(ray.direction.x, side == 0 ? -1.0f : 1.0f) << "left first";
            EXPECT_FLOAT_EQ(ray.length, 8.5f);
            EXPECT_FLOAT_EQ(ray.force, 0.5f);
        }
    }

    const auto& cross = field.PlaceAs<BoosterCross>(P::BoosterCross, -3.0f, 2.0f);
    const std::vector<BoosterRay> crossRays = cross.ExplosionRays();
    ASSERT_EQ(crossRays.size(), 24u);  // 6 rays each way in bands 3.5 wide
    // The outermost ray sits half a spacing inside the band's edge: 1.75 - 0.2917 = 1.4583. So ray
    // 0 starts at y 0.5417 and ray 2 at x -4.4583.
    const float first = -(3.5f / 2.0f - 3.5f / 12.0f);
    EXPECT_NEAR(crossRays[0].origin.y, 2.0f + first, 1e-5f);
    EXPECT_EQ(crossRays[0].direction.x, -1.0f);
    EXPECT_FLOAT_EQ(crossRays[0].length, 8.5f);
    EXPECT_NEAR(crossRays[2].origin.x, -3.0f + first, 1e-5f);
    EXPECT_EQ(crossRays[2].direction.y, 1.0f);
    EXPECT_EQ(crossRays[3].direction.y, -1.0f);
    EXPECT_FLOAT_EQ(crossRays[3].length, 8.0f);
    // The reach matches the 8.5 of the sideways ray and not the 8.0 of the downward one.
    EXPECT_FLOAT_EQ(cross.ExplosionReach(), 8.5f);

    const auto& mine = field.PlaceAs<BoosterMine>(P::BoosterMine2, 0.0f, -2.0f);
    const std::vector<BoosterRay> mineRays = mine.ExplosionRays();
    ASSERT_EQ(mineRays.size(), 50u);
    for (std::size_t i = 0; i < mineRays.size(); ++i) {
        const float angle = std::atan2(mineRays[i].direction.y, mineRays[i].direction.x);
        const float expected = static_cast<float>(i) * 7.2f * std::numbers::pi_v<float> / 180.0f;
        // Fifty rays in steps of 7.2 degrees make a full turn, but atan2 answers between -pi and
        // pi. Ray 49 is expected at 352.8 degrees and read as -7.2; the remainder drops that whole
        // turn.
        EXPECT_NEAR(std::remainder(angle - expected, 2.0f * std::numbers::pi_v<float>), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(mineRays[i].length, 12.5f);
    }
}

TEST(BoosterExplosion, BehindAStopperNothingIsDestroyedAndWhatTheRayReachesIsPushed) {
    constexpr int StopperLayer = 25;
    PlacedField field;
    TagDataHolder::Layers layers;
    layers._explosionStopperLayerId = StopperLayer;
    // The game scene holds the layer table; this field stops rays on a layer of its own.
    StringStorage::Require().SetTagDataHolder(std::make_shared<TagDataHolder>(layers));
    engine::GameObject& rock = engine::CreateGameObject("Rock");
    rock.SetLayer(StopperLayer);
    // The row's rays run at heights 0.4 to 3.6, and the box is tall enough that none of them
    // passes above or below it.
    rock.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.5f, 6.0f});
    rock.GetTransform().SetPosition({2.0f, 2.0f, 0.0f});

    auto& booster = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    NormalColoredBallObject& before = field.Place(P::BallRed, 1.0f, 2.0f);
    NormalColoredBallObject& behind = field.Place(P::BallBlue, 4.0f, 2.0f);
    NormalColoredBallObject& otherSide = field.Place(P::BallGreen, -4.0f, 2.0f);
    RemovedRecorder removed;

    booster.ObjectHit(0.0f);
    field.Run().Harness().RunSeconds(1.0);

    EXPECT_EQ(removed.CountOf(&before.GetGameObject()), 1);
    EXPECT_EQ(removed.CountOf(&otherSide.GetGameObject()), 1);
    EXPECT_EQ(removed.CountOf(&behind.GetGameObject()), 0);
    // Being pushed does not claim the ball, so it stays usable after the explosion.
    EXPECT_FALSE(behind.IsInUse());
    // One ray meets it 4 units out: pushed by 0.5 × (1 − (4 / 8.5)²).
    const float push = 0.5f * (1.0f - (4.0f / 8.5f) * (4.0f / 8.5f));
    // The push comes to 0.5 × (1 - 0.2215) = 0.389, which puts the ball near x 4.389.
    EXPECT_NEAR(behind.GetTransform().Position().x, 4.0f + push, 0.02f);
}
