/*
 * Drives a chained ball on an emptied field, once by a player's tap and once by a hit, with
 * recorders listing what is added and removed. The tap leaves both lists empty. The hit swaps the
 * chain for a plain ball, whose own later pop adds a chained ball again.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "field/BallChained.h"
#include "field/NormalColoredBallObject.h"
#include "field/ObstacleField.h"
#include "level/FieldRun.h"
#include "level/PlayableObjectsHolder.h"

using field_test::ObstacleField;
using field_test::RemovedRecorder;
using level_test::AddedRecorder;
using P = PrefabName;

TEST(BallChained, ATapSpendsNoMoveAndChangesNothing) {
    ObstacleField field;
    auto& chained = field.Place<BallChained>(P::BallChainGreen, 0.0f, 0.0f);
    AddedRecorder added;
    RemovedRecorder removed;

    EXPECT_FALSE(chained.ObjectHitByUser(0.0f));
    field.RunSeconds(0.5);
    EXPECT_TRUE(added.added.empty());
    EXPECT_TRUE(removed.removed.empty());
    EXPECT_FALSE(chained.IsInUse());
}

TEST(BallChained, AHitFreesTheBallInsideWhichAsksForAChainedBallWhenItPops) {
    ObstacleField field(R"("objectsInGame": [{"objectId": "BallChainBlue", "objectsAmount": 1}])");
    auto& chained = field.Place<BallChained>(P::BallChainBlue, 2.0f, -1.0f);
    AddedRecorder added;

    chained.ObjectHit(0.0f);
    // The ball is expected within the call itself, before any frame runs. The assertion also
    // guards the index into the recorder's list below.
    ASSERT_EQ(added.Kinds(), std::vector<P>{P::BallBlue});
    engine::GameObject& freed = *added.added[0].object;
    EXPECT_FLOAT_EQ(freed.GetTransform().Position().x, 2.0f);
    EXPECT_FLOAT_EQ(freed.GetTransform().Position().y, -1.0f);
    EXPECT_EQ(field.Run().Registry().GetFirstParentId(freed), P::BallChainBlue);
    // The chain asks for nothing as it leaves.
    field.RunSeconds(1.0);
    EXPECT_EQ(added.Kinds(), std::vector<P>{P::BallBlue});

    // Popping the freed ball, not breaking the chain, brings the kind listed in "objectsInGame"
    // back.
    freed.GetComponent<NormalColoredBallObject>()->ObjectHit(0.0f);
    field.RunSeconds(1.0);
    EXPECT_EQ(added.Kinds(), (std::vector<P>{P::BallBlue, P::BallChainBlue}));
}
