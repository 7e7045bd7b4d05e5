/*
 * Checks the registry that hands out field objects and parks them for reuse. An object comes from
 * AddOnScene, is active until RemoveFromScene parks it, and is then given back to a later request
 * for the same kind, reset to the state of its template. The tests follow this cycle and its
 * limit, then the lookups by object, collider, capability and parentage. The registry is reached
 * through ObjectsStorage, so a replacement has to be stored there and made ready before use.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/IBooster.h"
#include "field/IFieldObject.h"
#include "field/NormalColoredBallObject.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"
#include "level/FieldRun.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "support/LogCapture.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// Sets up a field run with a ready registry for one test. The registry is fetched from the storage
// on each call rather than kept, so the helpers go on working after UseLimit has put another one
// in its place.
struct Pool {
    FieldRun run;
    Pool() { run.ReadyRegistry(); }

    PlayableObjectsHolder& Registry() const { return ObjectsStorage::RequireRegistry(); }
    engine::GameObject& Add(PrefabName kind, engine::GameObject* parent = nullptr,
                            std::vector<engine::GameObject*> childs = {}) const {
        return Registry().AddOnScene(kind, parent, childs);
    }
    // A registry of a small limit in place of the scene's.
    void UseLimit(int poolManagerSize) const {
        // Has to come before the first Add of a test, since objects handed out earlier are
        // registered with the old registry and not with this one.
        ObjectsStorage::Require().SetPlayableObjectsHolder(
            std::make_shared<PlayableObjectsHolder>(poolManagerSize));
        run.ReadyRegistry();
    }
};

}  // namespace

TEST(Pool, HandsOutTheLongestParkedObjectOfTheKindBeforeMakingOne) {
    Pool pool;
    // Created before the first Add so that it sees each hand-out of the test.
    level_test::AddedRecorder added;
    engine::GameObject& first = pool.Add(P::BallRed);
    engine::GameObject& second = pool.Add(P::BallRed);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Name(), "BallRed(Clone)");
    EXPECT_EQ(first.GetTransform().Parent()->GetGameObject().Name(), "InGameActiveHolder");
    EXPECT_TRUE(pool.Registry().CheckIfActiveOnScene(first));

    pool.Registry().RemoveFromScene(first);
    pool.Registry().RemoveFromScene(second);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(first.GetTransform().Parent()->GetGameObject().Name(), "InGameInactiveHolder");
    EXPECT_FALSE(pool.Registry().CheckIfActiveOnScene(first));

    // Two red balls are parked at this point, but neither may serve a request for a blue one.
    engine::GameObject& blue = pool.Add(P::BallBlue);
    EXPECT_NE(&blue, &first) << "a parked object serves only its own kind";
    // Parked objects come back in the order in which they were parked: first went in before
    // second, so it comes out before it.
    EXPECT_EQ(&pool.Add(P::BallRed), &first);
    EXPECT_EQ(&pool.Add(P::BallRed), &second);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(pool.Registry().ActiveObjects().size(), 3u);
    EXPECT_TRUE(pool.Registry().InactiveObjects().empty());
    // The five announcements are red, red, blue, red, red. Index 3 is the first reuse, which shows
    // that a reused object is announced just like a new one.
    ASSERT_EQ(added.added.size(), 5u);
    EXPECT_EQ(added.added[3].object, &first);
    EXPECT_EQ(added.added[3].kind, P::BallRed);
}

TEST(Pool, TrimsTheLongestParkedObjectsAboveItsLimitOnlyWhenParkingOne) {
    Pool pool;
    EXPECT_EQ(PlayableObjectsHolder().PoolManagerSize(), 1000);
    pool.UseLimit(3);
    // These references turn null once their object is destroyed, so they can be asked about
    // trimmed balls where a plain pointer would dangle.
    std::vector<engine::Ref<engine::GameObject>> balls;
    for (int i = 0; i < 6; ++i) balls.emplace_back(&pool.Add(P::BallGreen));
    // Parks balls 0 to 3 against a limit of 3. The fourth park brings the list to four, so ball 0,
    // the longest parked, is destroyed and 1, 2 and 3 remain.
    for (int i = 0; i < 4; ++i) pool.Registry().RemoveFromScene(*balls[static_cast<size_t>(i)]);
    EXPECT_EQ(balls[0].Get(), nullptr) << "the longest parked goes at once";
    EXPECT_NE(balls[1].Get(), nullptr);
    EXPECT_EQ(pool.Registry().InactiveObjects().size(), 3u);
    EXPECT_EQ(engine::FindGameObject("InGameInactiveHolder")->GetTransform().ChildCount(), 3u);
    // Counts parked and active objects together: three parked and balls 4 and 5 on the field.
    EXPECT_EQ(pool.Registry().GetObjectsAmountOfTypeAll(typeid(engine::GameObject)), 5);

    // Parking everything does not trim; the next park does, down to the limit.
    pool.Registry().RemoveAllPlayablesFromScene();
    EXPECT_EQ(pool.Registry().InactiveObjects().size(), 5u);
    engine::GameObject& another = pool.Add(P::BallBlue);
    // This makes six parked objects, so three have to go. The oldest are balls 1, 2 and 3; balls 4
    // and 5 and the new blue one stay.
    pool.Registry().RemoveFromScene(another);
    EXPECT_EQ(pool.Registry().InactiveObjects().size(), 3u);
    EXPECT_EQ(balls[1].Get(), nullptr);
    EXPECT_EQ(balls[2].Get(), nullptr);
    EXPECT_EQ(balls[3].Get(), nullptr);
    EXPECT_NE(balls[5].Get(), nullptr);
}

TEST(Pool, FindsEntriesByObjectColliderAndCapability) {
    Pool pool;
    engine::GameObject& ball = pool.Add(P::BallRed);
    engine::GameObject& booster = pool.Add(P::BoosterCross2);
    engine::Collider2D& collider = *ball.GetComponent<engine::Collider2D>();
    PlayableObjectsHolder& registry = pool.Registry();

    EXPECT_EQ(registry.GetPoolManagerDataContainerContainer(ball)->ObjectId(), P::BallRed);
    // Addresses are compared: both lookups must lead to the same entry, not to equal copies.
    EXPECT_EQ(&registry.GetPoolManagerDataContainerByCollider(collider),
              registry.GetPoolManagerDataContainerContainer(ball));
    EXPECT_EQ(&registry.GetDriverGameObject(collider), &ball);
    EXPECT_TRUE(registry.CheckIfColliderIsPlayableObject(collider));
    EXPECT_TRUE(registry.CheckIfContainsInterface(ball, typeid(INormalColoredBallObject)));
    EXPECT_FALSE(registry.CheckIfContainsInterface(booster, typeid(INormalColoredBallObject)));
    EXPECT_TRUE(registry.CheckIfContainsInterface(booster, typeid(IBooster)));
    // A type that is no capability gives false here, while an entry asked directly throws for it.
    EXPECT_FALSE(registry.CheckIfContainsInterface(ball, typeid(int)));
    EXPECT_EQ(registry.GetPoolManagerDataContainerOfTypeByGameObject(typeid(IBooster), booster).IBooster(),
              booster.GetComponent<FieldObjectBoosterAbstract>());
    // The IfExists variant answers null where the plain one throws for the same ball, so it is the
    // one to use when the capability is in doubt.
    EXPECT_EQ(registry.GetPoolManagerDataContainerOfTypeByGameObjectIfExists(typeid(IBooster), &ball),
              nullptr);
    EXPECT_THROW(registry.GetPoolManagerDataContainerOfTypeByGameObject(typeid(IBooster), ball),
                 std::out_of_range);

    // Made by the engine directly and not by AddOnScene, so the registry has no entry for it or
    // its collider.
    engine::GameObject& stranger = engine::CreateGameObject("Stranger");
    engine::Collider2D& strangerCollider = stranger.AddComponent<engine::CircleCollider2D>();
    EXPECT_FALSE(registry.CheckIfColliderIsPlayableObject(strangerCollider));
    EXPECT_THROW(registry.GetPoolManagerDataContainerByCollider(strangerCollider), std::out_of_range);
    EXPECT_THROW((void)registry.CheckIfActiveOnScene(stranger), std::out_of_range);
    support::LogCapture log;
    // Unlike the collider lookup and the activity check above, this one returns null for an
    // unknown object. It logs the name asked for and then the registered objects with their
    // positions.
    EXPECT_EQ(registry.GetPoolManagerDataContainerContainer(stranger), nullptr);
    EXPECT_TRUE(log.Contains("\t GetPoolManagerDataContainerContainer: Stranger"));
    EXPECT_TRUE(log.Contains("\t [ 0 ] BallRed(Clone)\t  PlayableObjectContainer"));
    EXPECT_TRUE(log.Contains("\t [ 1 ] BoosterCross2(Clone)\t  PlayableObjectContainer"));
}

TEST(Pool, WalksTheObjectsOfACapabilityInHandOutOrder) {
    Pool pool;
    std::vector<engine::GameObject*> balls{&pool.Add(P::BallRed), &pool.Add(P::BallBlue),
                                           &pool.Add(P::BallGreen)};
    pool.Add(P::BoosterRow);
    PlayableObjectsHolder& registry = pool.Registry();
    const std::type_index ball = typeid(INormalColoredBallObject);
    // Fatal on a mismatch, because the loop reads positions 0 to 2 and a position past the last
    // one throws.
    ASSERT_EQ(registry.GetObjectsAmountOfTypeByActiveState(ball, true), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(ball, i, true).GameObject(),
            balls[i]);
    EXPECT_THROW(registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(ball, 3, true),
                 std::out_of_range);
    // The wider capability also takes in the booster: three balls and one booster.
    EXPECT_EQ(registry.GetObjectsAmountOfTypeByActiveState(typeid(IFieldObject), true), 4);

    // Parking moves the ball from the active walk to the inactive one, where it takes position 0.
    // The count over all objects stays at three.
    registry.RemoveFromScene(*balls[0]);
    EXPECT_EQ(registry.GetObjectsAmountOfTypeByActiveState(ball, true), 2);
    EXPECT_EQ(registry.GetObjectsAmountOfTypeByActiveState(ball, false), 1);
    EXPECT_EQ(registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(ball, 0, false).GameObject(),
              balls[0]);
    EXPECT_EQ(registry.GetObjectsAmountOfTypeAll(ball), 3);
    EXPECT_EQ(registry.GetPoolManagerDataContainerOfTypeByPositionIdAll(ball, 0).GameObject(), balls[0]);
    // The draw is random, so it is repeated; the parked ball must not turn up in any of the ten.
    for (int draw = 0; draw < 10; ++draw) {
        engine::GameObject* drawn = registry.GetRandomGameObjectOfCertainTypeFromScene(ball);
        EXPECT_TRUE(drawn == balls[1] || drawn == balls[2]);
    }
    // With nothing of the type on the field the draw gives null instead of throwing.
    EXPECT_EQ(registry.GetRandomGameObjectOfCertainTypeFromScene(typeid(IAnchor)), nullptr);
}

TEST(Pool, CountsKindsOnTheFieldWithTheirRelatives) {
    Pool pool;
    engine::GameObject& stone = pool.Add(P::Stone);
    engine::GameObject& onStone = pool.Add(P::BallRed, &stone);    // its parent is a stone
    engine::GameObject& underIt = pool.Add(P::BallRed, &onStone);  // its grandparent is
    engine::GameObject& deepStone = pool.Add(P::Stone);
    engine::GameObject& holdsStone = pool.Add(P::BallBlue, nullptr, {&deepStone});  // a direct child is
    pool.Add(P::BallGreen, nullptr, {&holdsStone});  // only a grandchild is: not counted
    pool.Add(P::BallGreen);
    PlayableObjectsHolder& registry = pool.Registry();

    // Without relatives only the two stones themselves count.
    EXPECT_EQ(registry.ObjectAmountOnScene(P::Stone, false), 2);
    // With relatives it is stone, onStone, underIt, deepStone and holdsStone. Ancestors are
    // followed further up than the direct parent, children only one level down, so the green ball
    // above holdsStone is left out.
    EXPECT_EQ(registry.ObjectAmountOnScene(P::Stone, true), 5);
    const std::vector<PrefabName> kinds{P::Stone, P::BallGreen};
    // Two stones and two green balls; a list of kinds adds up the objects of each.
    EXPECT_EQ(registry.ObjectAmountOnScene(kinds, false), 4);
    EXPECT_TRUE(registry.CheckForParentWithCertainId(underIt, P::Stone));
    // The search starts at the parent, so an object is not its own ancestor.
    EXPECT_FALSE(registry.CheckForParentWithCertainId(stone, P::Stone));
    // The topmost ancestor is meant, not the nearest: underIt leads to onStone and from there to
    // stone.
    EXPECT_EQ(registry.GetFirstParentId(underIt), P::Stone);
    // Passing holdsStone as a child to the green ball also recorded the green ball as its parent.
    EXPECT_EQ(registry.GetFirstParentId(holdsStone), P::BallGreen);

    // An object marked as leaving no longer counts, though it is still handed out.
    registry.ChengeObjectSceneActiveStatus(onStone, false);
    // Only onStone drops out. The link through it still holds, so underIt keeps counting, along
    // with stone, deepStone and holdsStone.
    EXPECT_EQ(registry.ObjectAmountOnScene(P::Stone, true), 4);
    EXPECT_EQ(registry.GetObjectsAmountOfTypeByActiveState(typeid(engine::GameObject), true), 7);

    // A reused object forgets its parent and keeps its children.
    registry.RemoveFromScene(holdsStone);
    registry.RemoveFromScene(onStone);
    EXPECT_EQ(&pool.Add(P::BallBlue), &holdsStone);
    EXPECT_EQ(&pool.Add(P::BallRed), &onStone);
    // With the old parent forgotten there is nothing above the object, and the answer is its own
    // kind.
    EXPECT_EQ(registry.GetFirstParentId(onStone), P::BallRed);
    EXPECT_EQ(registry.GetFirstParentId(holdsStone), P::BallBlue);
    // holdsStone still counts by its stone child; onStone, and underIt through it, lost their stone ancestor.
    EXPECT_EQ(registry.ObjectAmountOnScene(P::Stone, true), 3);
}

TEST(Pool, ARequestWithAnUnregisteredRelativeFailsBeforeAnyObjectIsHandedOut) {
    Pool pool;
    // A parked red ball is ready for reuse, so a request that took its object before checking the
    // relatives would visibly wake it.
    engine::GameObject& parked = pool.Add(P::BallRed);
    pool.Registry().RemoveFromScene(parked);
    engine::GameObject& stranger = engine::CreateGameObject("Stranger");
    level_test::AddedRecorder added;
    // Written out instead of EXPECT_THROW because the message is checked too.
    try {
        pool.Add(P::BallRed, &stranger);
        FAIL() << "an unregistered parent is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "AddOnScene(BallRed): the parent object \"Stranger\" is not registered");
    }
    // One unregistered child spoils the request although the other child is known, parked as it
    // is.
    EXPECT_THROW(pool.Add(P::BallRed, nullptr, {&parked, &stranger}), std::invalid_argument);
    EXPECT_TRUE(added.added.empty());
    EXPECT_TRUE(pool.Registry().ActiveObjects().empty());
    EXPECT_FALSE(parked.ActiveSelf());
}

TEST(Pool, TheWinCleanUpParksTheBoostersAndPopsTheBalls) {
    Pool pool;
    engine::GameObject& ball = pool.Add(P::BallRed);
    engine::GameObject& booster = pool.Add(P::BoosterMine3);
    engine::GameObject& stone = pool.Add(P::Stone);
    engine::GameObject& checker = pool.Add(P::DropDownChecker);
    // Queues the booster as if it were about to explode. The list belongs to the class and not to
    // this pool, so the clean-up has to empty it or it would go on naming a parked booster.
    FieldObjectBoosterAbstract::BoostersToExplode().emplace_back(
        booster.GetComponent<FieldObjectBoosterAbstract>());
    // Claims the ball beforehand, to show that the win clean-up pops it all the same.
    ball.GetComponent<NormalColoredBallObject>()->SetIsInUse(true);

    pool.Registry().RemoveBallsAndBoosterAfterWin();
    EXPECT_TRUE(FieldObjectBoosterAbstract::BoostersToExplode().empty());
    EXPECT_EQ(ball.GetComponent<NormalColoredBallObject>()->CurrentAnimation(),
              INormalColoredBallObject::AnimationType::Destruction)
        << "whatever its claim";
    // The booster is parked at once, while the ball stays active because its destruction animation
    // has only begun.
    EXPECT_FALSE(booster.ActiveSelf());
    EXPECT_TRUE(ball.ActiveSelf());
    EXPECT_TRUE(pool.Registry().CheckIfActiveOnScene(stone));
    EXPECT_TRUE(pool.Registry().CheckIfActiveOnScene(checker));
}

TEST(Pool, ASecondParkIsRefusedSoTheObjectIsListedAndHandedOutOnce) {
    Pool pool;
    support::LogCapture log;
    engine::GameObject& ball = pool.Add(P::BallRed);
    pool.Registry().RemoveFromScene(ball);
    pool.Registry().RemoveFromScene(ball);
    EXPECT_TRUE(log.Contains("is parked already"));
    EXPECT_EQ(pool.Registry().InactiveObjects().size(), 1u);
    EXPECT_EQ(&pool.Add(P::BallRed), &ball);
    // If the second park had listed the ball again, this request would hand out an object that is
    // already on the field.
    EXPECT_NE(&pool.Add(P::BallRed), &ball);
}

TEST(Pool, AReusedObjectStartsAsItsTemplateDoes) {
    Pool pool;
    engine::GameObject& ball = pool.Add(P::BallRed);
    const engine::GameObject& original = *ObjectsStorage::RequireCatalogue()->GetPrefab(P::BallRed);
    auto* body = ball.GetComponent<engine::Rigidbody2D>();
    auto* sprite = ball.GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(sprite, nullptr);
    // Layer, order and body type are noted before play changes them, to compare with after the
    // reuse.
    const std::string layer = sprite->SortingLayerName();
    const int order = sprite->SortingOrder();
    const engine::RigidbodyType2D type = body->BodyType();
    // What a tutorial, a power-up lift and play leave on it.
    ball.SetTag("Tutorial");
    sprite->SetSortingLayerName("UI");
    sprite->SetSortingOrder(order + 40);
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.2f});
    // The body goes through Dynamic so that it can be given speed, and ends Static with that speed
    // set just before. The reset has to restore the type and clear both velocities, or the ball
    // would come back moving.
    body->SetBodyType(engine::RigidbodyType2D::Static);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetVelocity({3.0f, -7.0f});
    body->SetAngularVelocity(270.0f);
    body->SetBodyType(engine::RigidbodyType2D::Static);
    ball.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    ball.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 75.0f});
    pool.Registry().RemoveFromScene(ball);

    // Fatal, since the checks below mean nothing unless the same ball came back.
    ASSERT_EQ(&pool.Add(P::BallRed), &ball);
    EXPECT_EQ(ball.Tag(), original.Tag());
    EXPECT_EQ(sprite->SortingLayerName(), layer);
    EXPECT_EQ(sprite->SortingOrder(), order);
    EXPECT_EQ(sprite->GetColor().a,
              original.GetComponentInChildren<engine::SpriteRenderer>(true)->GetColor().a);
    EXPECT_EQ(body->BodyType(), type);
    EXPECT_EQ(body->Velocity().x, 0.0f);
    EXPECT_EQ(body->Velocity().y, 0.0f);
    EXPECT_EQ(body->AngularVelocity(), 0.0f);
    EXPECT_EQ(ball.GetTransform().LocalScale().x, original.GetTransform().LocalScale().x);
    // The angle is worked out from a rotation, so it is compared with a tolerance and not exactly.
    EXPECT_NEAR(ball.GetTransform().LocalRotation().AngleAroundZ(), 0.0f, 1e-4f);
}
