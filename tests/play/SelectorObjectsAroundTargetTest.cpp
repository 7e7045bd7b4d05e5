/*
 * Checks which balls the selector picks around a centre and how it marks them. The fixture builds
 * a level that brings no balls, so the field holds just those a test places at fixed points.
 * ColliderCheck takes a kind, a centre object and a range, and lifts the matches by tag and
 * sorting. The selector remembers what it collected from one call to the next, so a later check
 * also lifts earlier balls, except those that have left the field.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/assets/DataAsset.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/score/ScoreForObjectsScriptObj.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/NormalColoredBallObject.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "play/PlayableObjectSpawner.h"
#include "play/SelectorObjectsAroundTarget.h"

using P = PrefabName;

namespace {

// A built level without balls of its own and the selector of the field.
class SelectorField : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& score = engine::CreateGameObject("Score");
        score.AddComponent<ScoreForObjectDataSingleton>(_scoreTable);
        run.Launch(level_test::LevelText(level_test::TwoStages(
                       R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],)"
                       R"( "goal": [{"objectToCollectID": "purple", "amountToCollect": 10}])")),
                   5);
        run.Harness().RunSeconds(1.0);
    }

    // A ball held still at (x, y).
    static engine::GameObject& Place(P kind, float x, float y) {
        engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
        object.GetTransform().SetPosition({x, y, 0.0f});
        // A dynamic body would be moved by the physics between placing and checking, and the
        // distances the tests count on would no longer hold. The component is used directly, so
        // the kind has to be one that carries it.
        object.GetComponent<NormalColoredBallObject>()->ChangeRigidBodyDynamicState(false);
        return object;
    }

    // Tag, sorting layer and order must all match; a ball that has been changed only in part does
    // not count as lifted.
    static bool Lifted(const engine::GameObject& ball) {
        const auto* renderer = ball.GetComponentInChildren<engine::SpriteRenderer>();
        return ball.CompareTag("Tutorial") && renderer->SortingLayerName() == "UI" &&
               renderer->SortingOrder() == 15;
    }

    level_test::FieldRun run;

private:
    // Members are built in the order of declaration, so the table is loaded after run and is there
    // when SetUp hands it to the score component.
    std::shared_ptr<ScoreForObjectsScriptObj> _scoreTable = DataAsset::Load<ScoreForObjectsScriptObj>();
};

TEST_F(SelectorField, LiftsTheBallsOfTheKindWithinTheRangeOfTheTarget) {
    engine::GameObject& target = Place(P::BallRed, 0.0f, 0.0f);
    engine::GameObject& near = Place(P::BallRed, 1.5f, 0.0f);
    engine::GameObject& far = Place(P::BallRed, 4.0f, 0.0f);
    engine::GameObject& other = Place(P::BallBlue, 0.0f, 1.0f);
    run.Harness().RunFrames(1);

    // The centre is the blue ball at (0, 1). From there the red balls are 1.0, about 1.80 and
    // about 4.12 away, so a range of 2 takes the first two. The centre itself is of another kind
    // and stays as it was.
    SelectorObjectsAroundTarget::Require().ColliderCheck(P::BallRed, &other, 2.0f);
    EXPECT_TRUE(Lifted(target));
    EXPECT_TRUE(Lifted(near));
    EXPECT_FALSE(Lifted(far));
    EXPECT_FALSE(Lifted(other));
    EXPECT_EQ(SelectorObjectsAroundTarget::Require().ColoredTutorialObjects().size(), 2u);
}

TEST_F(SelectorField, ABallThatLeftTheFieldIsNeitherTaggedNorLiftedAgain) {
    engine::GameObject& popped = Place(P::BallRed, 0.0f, 0.0f);
    engine::GameObject& kept = Place(P::BallRed, 1.0f, 0.0f);
    run.Harness().RunFrames(1);
    SelectorObjectsAroundTarget& selector = SelectorObjectsAroundTarget::Require();
    selector.ColliderCheck(P::BallRed, &kept, 2.0f);
    ASSERT_TRUE(Lifted(popped));

    PlayableObjectSpawner::Require().RemoveFromScene(popped, P::BallRed, P::Non, 0.0f);
    run.Harness().RunFrames(2);
    // Leaving the field takes the tag off and shrinks the collection from two balls to one.
    EXPECT_FALSE(popped.CompareTag("Tutorial"));
    EXPECT_EQ(selector.CollectedColliders().size(), 1u);

    // Another red check far away: the kept ball was collected before and is lifted again, nothing else.
    engine::GameObject& elsewhere = Place(P::BallRed, -6.0f, 0.0f);
    run.Harness().RunFrames(1);
    // The kept ball is 7 units from this centre and the range is 0.6, so it can be lifted only
    // from the remembered collection. The final size of 2 is the kept ball and this one.
    selector.ColliderCheck(P::BallRed, &elsewhere, 0.6f);
    EXPECT_TRUE(Lifted(elsewhere));
    EXPECT_TRUE(Lifted(kept));
    EXPECT_EQ(selector.CollectedColliders().size(), 2u);
}

TEST_F(SelectorField, SortingChangeRejectsAnObjectThatIsNoFieldObject) {
    // Null is passed over quietly, whereas a live object without the field component throws, and
    // does so before its tag is written.
    SelectorObjectsAroundTarget::ChangeObjectSortingComponent(nullptr, "Tutorial", "UI", 15);
    engine::GameObject& stranger = engine::CreateGameObject("Stranger");
    EXPECT_ANY_THROW(
        SelectorObjectsAroundTarget::ChangeObjectSortingComponent(&stranger, "Tutorial", "UI", 15));
    EXPECT_FALSE(stranger.CompareTag("Tutorial"));
}

}  // namespace
