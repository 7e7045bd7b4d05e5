/*
 * Launches small levels and checks the drop-down checker and the objects it collects. CheckerField
 * starts a level with a checker on stage 1, finds the checker, and then counts checker sounds and
 * removals for the tests to compare. The tests drop a penguin at a chosen place, run the clock and
 * look at those counts. The last test needs no checker: it launches a level for each table row and
 * asks the penguin's prefab whether another may spawn.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/scene/GameObject.h"
#include "field/dropdown/DropDownChecker.h"
#include "field/dropdown/DropDownGoalObject.h"
#include "field/pets/Penguin.h"
#include "field/rope/Rope.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "play/PlayableObjectSpawner.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// A level with a checker on stage 1: its buoys at x -3 and 3 on the water at y 30.9, the rope between them
// through the file's points.
class CheckerField {
public:
    // The level has no balls, so they cannot disturb the dropped penguin. Listening starts after
    // the launch and three frames, so the counts leave out whatever happened while the level was
    // set up.
    CheckerField() {
        _run.Launch(level_test::LevelText(level_test::TwoStages(
                        R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],
                           "_checkerOnSceneArray": [{"positionBuoy1": [3, 30], "positionBuoy2": [-3, 30],
                             "ropePoints": [{"x": -2.4, "y": 31}, {"x": -1.6, "y": 30.9}, {"x": -0.8, "y": 30.8},
                                            {"x": 0, "y": 30.7}, {"x": 0.8, "y": 30.8}, {"x": 1.6, "y": 30.9},
                                            {"x": 2.4, "y": 31}]}])")),
                    5);
        _run.Harness().RunFrames(3);
        const auto checkers = _run.OnFieldOfKind(P::DropDownChecker);
        // Stays null when the level put no checker on the field, which the tests that use the
        // checker assert first.
        if (!checkers.empty()) checker = checkers.front()->GetComponent<DropDownChecker>();
        EventsHolderAudio::OnEffectChecker.Subscribe(_onSound);
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(_onRemoved);
    }
    // The static event holders outlive this object, so both delegates have to be taken out before
    // they are destroyed.
    ~CheckerField() {
        EventsHolderAudio::OnEffectChecker.UnsubscribeAll(_onSound);
        EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(_onRemoved);
    }

    // Spawns first and moves afterwards, with no frame in between, so the penguin starts its fall
    // from the given place. It relies on the prefab carrying a DropDownGoalObject.
    DropDownGoalObject& DropPenguin(float x, float y) {
        engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(P::PetPenguin);
        object.GetTransform().SetPosition({x, y, 0.0f});
        return *object.GetComponent<DropDownGoalObject>();
    }

    // Matches by address and ignores the kind, so the result is about this one object; 0 means no
    // removal was heard since the fixture was built.
    int RemovalsOf(const engine::GameObject& object) const {
        int count = 0;
        for (const auto& [removed, kind] : removals) count += removed == &object ? 1 : 0;
        return count;
    }

    FieldRun& Run() { return _run; }
    DropDownChecker* checker = nullptr;
    int sounds = 0;
    // The pointers serve for comparing identity only and own nothing.
    std::vector<std::pair<const engine::GameObject*, PrefabName>> removals;

private:
    // The destructor's body unsubscribes before this member goes, so removals made while the run
    // is torn down are not recorded.
    FieldRun _run;
    Delegate<void()> _onSound{[this] { ++sounds; }};
    Delegate<void(engine::GameObject*, PrefabName)> _onRemoved{
        [this](engine::GameObject* object, PrefabName kind) { removals.emplace_back(object, kind); }};
};

}  // namespace

TEST(DropDownChecker, StandsOnItsBuoysWithTheLevelsRopeBetweenThem) {
    CheckerField field;
    ASSERT_NE(field.checker, nullptr);
    DropDownChecker& checker = *field.checker;
    // The level lists the buoy at x 3 first and the one at x -3 second. Left and right therefore
    // have to follow the positions and not the order in the file.
    const engine::Vector3 left = checker._leftBuoyData._buoyBacksideObject->GetTransform().Position();
    const engine::Vector3 right = checker._rightBuoyData._buoyBacksideObject->GetTransform().Position();
    EXPECT_FLOAT_EQ(left.x, -3.0f);
    EXPECT_FLOAT_EQ(left.y, 30.9f);
    EXPECT_FLOAT_EQ(right.x, 3.0f);
    // The rope starts at the left buoy's rope point, ends at the right one's, and keeps the level's points
    // (a straight rope over that way would have 5 segments).
    Rope& rope = *checker._ropeGameObject;
    // An assertion, because the segment checks and back() below need a rope that has been built.
    ASSERT_TRUE(rope.IsCreated());
    // One segment for each of the seven points in the level's ropePoints.
    EXPECT_EQ(rope.SegmentAmount(), 7);
    EXPECT_NEAR(rope.GetTransform().Position().x,
                checker._leftBuoyData._alignPointRope->GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(checker._endPoint->GetTransform().Position().x,
                checker._rightBuoyData._alignPointRope->GetTransform().Position().x, 1e-4f);
    // The end point hangs on the body of the last segment, which is what joins the rope to the
    // right buoy's side.
    EXPECT_EQ(checker._endPoint->GetComponent<engine::HingeJoint2D>()->ConnectedBody(),
              rope.RopeHingeJoint().back()->AttachedRigidbody());
    // Everything of the checker is on the checker's layer, the rope's segments included.
    const int layer = checker.GetGameObject().Layer();
    for (engine::HingeJoint2D* segment : rope.RopeHingeJoint())
        EXPECT_EQ(segment->GetGameObject().Layer(), layer);
    // The second buoy's spring is a quarter as stiff.
    EXPECT_NEAR(checker._rightBuoyData._springJoint->Frequency(),
                checker._leftBuoyData._springJoint->Frequency() * 0.25f, 1e-4f);
    // The ratio alone would also hold with both frequencies at zero, so one of them has to be
    // positive.
    EXPECT_GT(checker._leftBuoyData._springJoint->Frequency(), 0.0f);
    // Asserted before the optional is dereferenced on the next line.
    ASSERT_TRUE(checker.GetLineRenderers().has_value());
    EXPECT_EQ(checker.GetLineRenderers()->size(), 1u);
}

TEST(DropDownChecker, AGoalThatReachesTheRopeIsCollectedOnceWithTheCheckerSound) {
    CheckerField field;
    ASSERT_NE(field.checker, nullptr);
    // The rope's lowest level point is at y 30.7, so the penguin starts about 3.3 above it and
    // needs longer than the first 0.3 seconds to arrive.
    DropDownGoalObject& penguin = field.DropPenguin(0.0f, 34.0f);
    engine::GameObject& object = penguin.GetGameObject();
    field.Run().Harness().RunSeconds(0.3);
    EXPECT_EQ(field.RemovalsOf(object), 0) << "still falling";

    field.Run().Harness().RunSeconds(2.0);
    EXPECT_EQ(field.RemovalsOf(object), 1);
    EXPECT_EQ(field.sounds, 1);
    EXPECT_FALSE(penguin.IsActiveOnScene());
    // Collected with its physics off; no further ticks collect it again.
    field.Run().Harness().RunSeconds(1.0);
    EXPECT_EQ(field.RemovalsOf(object), 1);
    EXPECT_EQ(field.sounds, 1);
}

TEST(DropDownChecker, AClaimedGoalIsNotCollectedWhileTheClaimLasts) {
    CheckerField field;
    ASSERT_NE(field.checker, nullptr);
    DropDownGoalObject& penguin = field.DropPenguin(0.0f, 33.0f);
    // Claimed before any frame runs, so there is no moment at which the checker could collect it.
    penguin.SetIsInUse(true);
    // Long enough to reach the rope: an unclaimed penguin dropped from a unit higher is collected
    // within 2.3 seconds.
    field.Run().Harness().RunSeconds(2.5);
    EXPECT_EQ(field.RemovalsOf(penguin.GetGameObject()), 0);
    EXPECT_EQ(field.sounds, 0);
    penguin.SetIsInUse(false);
    // The penguin has already arrived by now, so collecting it this soon means the checker looks
    // again and does not depend on the first contact.
    field.Run().Harness().RunSeconds(0.25);
    EXPECT_EQ(field.RemovalsOf(penguin.GetGameObject()), 1);
}

TEST(DropDownChecker, AGoalFarFromTheCheckerIsLeftAlone) {
    CheckerField field;
    // Well outside the buoys at x -3 and 3, and some 25 units below the rope.
    DropDownGoalObject& penguin = field.DropPenguin(-6.0f, 5.0f);
    field.Run().Harness().RunSeconds(3.0);
    EXPECT_EQ(field.RemovalsOf(penguin.GetGameObject()), 0);
    EXPECT_TRUE(penguin.IsActiveOnScene());
}

TEST(DropDownGoalObject, MaySpawnBelowTheLevelsLimitAndNotBeyondWhatTheGoalStillNeeds) {
    struct Case {
        const char* name;
        const char* extra;  // the level's objects and goals
        int onField;
        bool allowed;
    };
    // The level's limit is 2 wherever the penguin is listed. With a goal of 1, a single penguin on
    // the field already refuses the next, while without a goal the same single penguin still
    // allows one. A level that does not list the penguin refuses it even on an empty field.
    const Case cases[] = {
        {"goal, none on the field", R"("objectsInGame": [{"objectId": "PetPenguin", "objectsAmount": 2}],
            "goal": [{"objectToCollectID": "penguin", "amountToCollect": 1}])",
         0, true},
        {"goal, as many on the field as still needed",
         R"("objectsInGame": [{"objectId": "PetPenguin", "objectsAmount": 2}],
            "goal": [{"objectToCollectID": "penguin", "amountToCollect": 1}])",
         1, false},
        {"no goal, below the limit", R"("objectsInGame": [{"objectId": "PetPenguin", "objectsAmount": 2}])",
         1, true},
        {"no goal, at the limit", R"("objectsInGame": [{"objectId": "PetPenguin", "objectsAmount": 2}])", 2,
         false},
        {"not listed by the level", R"("objectsInGame": [])", 0, false},
    };
    for (const Case& row : cases) {
        // A new run for each row, so penguins from one row are not counted in the next.
        FieldRun run;
        run.Launch(
            level_test::LevelText(level_test::TwoStages(
                std::string(R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [], )") + row.extra)),
            5);
        for (int i = 0; i < row.onField; ++i) {
            engine::GameObject& penguin = PlayableObjectSpawner::Require().SpawnOnScene(P::PetPenguin);
            // Set 2 units apart, at x 0 and 2, so that two penguins do not start inside each
            // other.
            penguin.GetTransform().SetPosition({2.0f * static_cast<float>(i), 35.0f, 0.0f});
        }
        // The question goes to the catalogue's prefab and not to a penguin on the field, so the
        // answer has to come from the level and the field's contents.
        engine::GameObject* prefab = ObjectsStorage::RequireCatalogue()->GetPrefab(P::PetPenguin);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->GetComponent<DropDownGoalObject>()->CheckPermissionToSpawn(), row.allowed)
            << row.name;
    }
}
