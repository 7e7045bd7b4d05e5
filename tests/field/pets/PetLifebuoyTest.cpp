/*
 * Launches a small level with one lifebuoy pet and checks how its locks count removals, open and
 * release the pet; a last test turns the pieces of a bare buoy. LifebuoyField finds the pet and
 * its first lock, and its Remove() raises the removal events the locks listen for. Lock state is
 * read straight after a removal, while the pet's own departure is looked for after the harness has
 * run for a while. A handler on the same event counts how often the pet itself leaves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderPlayableObject.h"
#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/pets/PetBouySort.h"
#include "field/pets/PetLifebouyLock.h"
#include "field/pets/PetLifebuoy.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "play/PlayableObjectSpawner.h"
#include "support/HeadlessHarness.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// A level whose lifebuoy pet stands at `petY` (the player starts on stage 1, around y 40) with one red lock
// of `amount`, or the locks `locks` names.
class LifebuoyField {
public:
    explicit LifebuoyField(float petY = 35.0f, int amount = 3, std::string locks = "") {
        // The amount counts only when no locks are named: 3 gives the red lock "amountToCollect":
        // [3], while a caller that passes its own locks has the amount ignored.
        if (locks.empty())
            locks = R"("locksId": ["red"], "amountToCollect": [)" + std::to_string(amount) + "]";
        _run.Launch(level_test::LevelText(level_test::TwoStages(
                        R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],
                           "objectsOnScene": [{"position": [5, )" +
                        std::to_string(petY) + R"(], "objectId": "PetBuoy", "rigidBodyType": "Kinematic"}],
                           "petLifebuysOnScene": [{)" +
                        locks + "}]")),
                    5);
        // The pet has to be on the field before the lookups below, since front() of an empty list
        // is undefined.
        _run.Harness().RunFrames(2);
        pet = _run.OnFieldOfKind(P::PetBuoy).front()->GetComponent<PetLifebuoy>();
        // This is the lock in the first holder, so with several locks in the level it is the first
        // one named.
        lock = pet->LifebouyLockHolder().front()->GetComponent<PetLifebouyLock>();
        // Subscribed last, because the handler reads pet, which is null until the lookup above.
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(_onRemoved);
    }
    // The handler captures this and the event outlives the fixture. The body runs before _run is
    // destroyed, so removals during the level's teardown no longer reach it.
    ~LifebuoyField() { EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(_onRemoved); }

    // Spawns a new object and removes it at once, with no frame in between, so a lock's answer can
    // be checked right after the call. The place is at y 35, the pet's default height.
    void Remove(PrefabName kind) {
        engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
        object.GetTransform().SetPosition({-5.0f, 35.0f, 0.0f});
        PlayableObjectSpawner::Require().RemoveFromScene(object, kind, P::Non, 0.0f);
    }
    bool PetRemoved() const { return petRemovals > 0; }

    FieldRun& Run() { return _run; }
    PetLifebuoy* pet = nullptr;
    PetLifebouyLock* lock = nullptr;
    // A count and not a flag, so that a pet removed twice would show.
    int petRemovals = 0;

private:
    FieldRun _run;
    Delegate<void(engine::GameObject*, PrefabName)> _onRemoved{
        [this](engine::GameObject* object, PrefabName) {
            // The event also fires for the objects Remove() takes away, so the pet is told apart
            // by its address.
            petRemovals += object == &pet->GetGameObject() ? 1 : 0;
        }};
};

}  // namespace

TEST(PetLifebuoy, ALockOpensAtTheLastMatchingRemovalOnItsStageAndThePetIsRescued) {
    LifebuoyField field;
    PetLifebouyLock& lock = *field.lock;
    ASSERT_TRUE(lock.IsConstructed());
    EXPECT_EQ(lock.TargetKind(), P::BallRed);
    EXPECT_EQ(lock.Stage(), 1);
    EXPECT_TRUE(lock.GetGameObject().ActiveSelf());
    EXPECT_EQ(lock._textLockCounter->Text(), "3");
    EXPECT_TRUE(field.pet->IsLocked());
    // The locks it was not closed with stay hidden.
    EXPECT_FALSE(field.pet->LifebouyLockHolder()[1]->ActiveSelf());

    // The blue ball leaves the amount at 3; the two red ones bring it to 1.
    field.Remove(P::BallBlue);
    field.Remove(P::BallRed);
    field.Remove(P::BallRed);
    EXPECT_EQ(lock.TargetAmount(), 1);
    EXPECT_EQ(lock._textLockCounter->Text(), "1");
    // Longer than the 0.3 seconds that are enough for the rescue below, so a pet still here is
    // held by its lock and not merely slow to go.
    field.Run().Harness().RunSeconds(0.5);
    EXPECT_FALSE(field.PetRemoved()) << "still locked";

    field.Remove(P::BallRed);
    EXPECT_TRUE(lock.IsOpen());
    EXPECT_FALSE(lock.GetGameObject().ActiveSelf());
    EXPECT_FALSE(field.pet->IsLocked());
    field.Run().Harness().RunSeconds(0.3);
    EXPECT_TRUE(field.pet->IsRescued());
    EXPECT_EQ(field.petRemovals, 1);
}

TEST(PetLifebuoy, EveryLockOfTheLevelShowsItsOwnAmount) {
    // The holders follow the order of the names: index 0 is blue with 3, index 1 green with 0,
    // index 2 red with 2. The amount argument has no effect here.
    LifebuoyField field(35.0f, 0, R"("locksId": ["blue", "green", "red"], "amountToCollect": [3, 0, 2])");
    const auto holders = field.pet->LifebouyLockHolder();
    const auto counters = field.pet->TextAmountToCollectCounter();
    EXPECT_EQ(counters[0]->Text(), "3");
    EXPECT_EQ(counters[2]->Text(), "2");
    EXPECT_TRUE(holders[0]->ActiveSelf());
    EXPECT_FALSE(holders[1]->ActiveSelf()) << "nothing to collect: no lock";
    EXPECT_TRUE(holders[2]->ActiveSelf());
    EXPECT_EQ(holders[2]->GetComponent<PetLifebouyLock>()->TargetKind(), P::BallRed);
    field.Remove(P::BallRed);
    field.Remove(P::BallRed);
    EXPECT_FALSE(holders[2]->ActiveSelf());
    EXPECT_TRUE(field.pet->IsLocked()) << "the blue lock still holds";
}

TEST(PetLifebuoy, ALockOnAnotherStageThanThePlayersDoesNotCount) {
    // At y -5 the lock belongs to stage 0, while the player starts on stage 1 and the balls are
    // removed at y 35.
    LifebuoyField field(-5.0f);
    EXPECT_EQ(field.lock->Stage(), 0);
    field.Remove(P::BallRed);
    field.Remove(P::BallRed);
    field.Remove(P::BallRed);
    // Three matching removals would have opened a lock of 3 on the player's stage.
    EXPECT_EQ(field.lock->TargetAmount(), 3);
    EXPECT_FALSE(field.lock->IsOpen());
    field.Run().Harness().RunSeconds(0.5);
    EXPECT_FALSE(field.PetRemoved());
}

TEST(PetLifebuoy, AReusedPetWearsItsLocksAgain) {
    LifebuoyField field(35.0f, 1);
    field.Remove(P::BallRed);
    ASSERT_TRUE(field.lock->IsOpen());
    // Switching the pet off and on stands for its reuse; that alone must not bring back a lock.
    field.pet->GetGameObject().SetActive(false);
    field.pet->GetGameObject().SetActive(true);
    EXPECT_FALSE(field.pet->LifebouyLockHolder()[0]->ActiveSelf()) << "hidden until closed again";
    // Index 0 is the holder that carried the red lock, so field.lock still points at the lock
    // being closed again, now for another kind and amount.
    field.pet->ConstructLock(0, "blue", 2);
    EXPECT_TRUE(field.lock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(field.lock->IsOpen());
    EXPECT_EQ(field.lock->TargetKind(), P::BallBlue);
    EXPECT_TRUE(field.pet->IsLocked());
}

TEST(PetBouySort, TurnsEveryShownPieceButTheLast) {
    support::HeadlessHarness harness(support::HeadlessHarness::DefaultOptions());
    engine::GameObject& buoy = engine::CreateGameObject("Buoy");
    engine::GameObject& sorter = engine::CreateGameObject("Sorter", &buoy.GetTransform());
    // Kept inactive until the list is filled: the pieces are turned when the sorter is activated,
    // and an earlier activation would find no pieces.
    sorter.SetActive(false);
    auto& sort = sorter.AddComponent<PetBouySort>();
    std::vector<engine::GameObject*> pieces;
    for (int i = 0; i < 4; ++i) {
        pieces.push_back(&engine::CreateGameObject("Piece " + std::to_string(i), &buoy.GetTransform()));
        sort._lockedObject.push_back({pieces.back(), {}});
    }
    pieces[1]->SetActive(false);  // a piece not shown stays as it is
    sorter.SetActive(true);
    // Pieces 0, 2 and 3 are shown. The first two of them turn by 90 degrees, piece 3 is the last
    // and stays, and the hidden piece 1 is left alone.
    const float expected[] = {90.0f, 0.0f, 90.0f, 0.0f};
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(pieces[i]->GetTransform().LocalEulerAngles().z, expected[i], 1e-3f) << i;
}
