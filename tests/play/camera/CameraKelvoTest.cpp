/*
 * Checks how the camera rig fits a screen, flies a level's start route and follows stage changes,
 * and when the size limiters report ready. The fit tests wire a small rig by hand and call
 * AdoptScreenSize themselves; the flight tests launch a level from text, advance simulated time
 * and compare the rig's position at chosen moments. Arrival is the turning point: only then are
 * the level goals closed and stage changes followed, so tests of what comes later first wait for
 * kStartFlightOver.
 */
#include "play/camera/CamSizeLimitter.h"
#include "play/camera/CameraKelvo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/player/AccessorPlayerData.h"
#include "core/events/Delegate.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using P = PrefabName;

namespace {

// Counts the requests to close the level-goals pop-up while it lives.
class GoalsClosings {
public:
    GoalsClosings() : _handler([this] { ++count; }) {
        EventsHolderPopUpLayouts::OnCloseLayoutLevelGoals.Subscribe(_handler);
    }
    // The static event outlives this object, and the handler captures this, so it must be taken
    // off here.
    ~GoalsClosings() { EventsHolderPopUpLayouts::OnCloseLayoutLevelGoals.UnsubscribeAll(_handler); }
    int count = 0;

private:
    Delegate<void()> _handler;
};

// The kinds removed from the field while it lives.
class Removals {
public:
    Removals() : _handler([this](engine::GameObject*, PrefabName kind) { kinds.push_back(kind); }) {
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(_handler);
    }
    ~Removals() { EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(_handler); }
    std::vector<PrefabName> kinds;

private:
    Delegate<void(engine::GameObject*, PrefabName)> _handler;
};

// A static stone bound to stage 2 and another to stage 1.
const std::string kThreeStages = level_test::LevelText(level_test::ThreeStages(R"(
    "objectsOnScene": [{"position": [2, 80], "objectId": "Stone", "rigidBodyType": "Static"},
                       {"position": [2, 40], "objectId": "Stone2", "rigidBodyType": "Static"}])"));

// One stage and no route for the start, so the camera has nowhere to fly but still has to go
// through its arrival.
const std::string kOneStageWithoutRoute = level_test::LevelText(R"(
    "stageData": [{"stageMin": [-8.5, -15], "stageMax": [8.5, 15], "backgroundName": "Reef1",
                   "bacgroundPosition": [0, 0], "backgroundScale": [1, 1], "backgroundRotation": 0,
                   "gravity": [0, -9.81],
                   "spawnRects": [{"positionMin": [-6, 10], "positionMax": [6, 13]}]}])");

// The flights move the rig itself, so its own transform is read and not that of the camera.
engine::Vector3 RigPosition() {
    return CameraKelvo::Require().GetTransform().Position();
}

// 1.15 s wait, then the default 1.25 s flight, with a margin for the follower's steps.
constexpr double kStartFlightOver = 2.6;

// A rig with a camera child and one design rectangle for the scene named "GameScene".
struct FitRig {
    // The members below are built before this body runs, the harness first and the rig last,
    // already switched off. Camera and rectangle are set while it is off, and activating it at the
    // end lets CameraKelvo wake with both in place.
    explicit FitRig(engine::Vector2 size) {
        engine::GameObject& lens = engine::CreateGameObject("Lens", &rig.GetTransform());
        // The local height of 1 is the initial place on which the fit test bases its expected
        // rise.
        lens.GetTransform().SetLocalPosition({0.0f, 1.0f, -10.0f});
        camera = &lens.AddComponent<engine::Camera>();
        engine::GameObject& rectObject = engine::CreateGameObject("Rect", &rig.GetTransform());
        auto& rect = engine::RectTransform::Of(rectObject);
        rect.SetSizeDelta(size);
        kelvo = &rig.AddComponent<CameraKelvo>();
        kelvo->SetCamera(camera);
        // Ties the rectangle to this one scene object; for another scene no entry matches and the
        // first one has to serve.
        kelvo->SetSceneSizeData({{&scene, &rect, CameraKelvo::SceneTag::Game}});
        rig.SetActive(true);
    }

    support::HeadlessHarness harness;
    engine::GameObject& scene = engine::CreateGameObject("GameScene");
    engine::GameObject& rig = []() -> engine::GameObject& {
        engine::GameObject& object = engine::CreateGameObject("Rig");
        object.SetActive(false);
        return object;
    }();
    engine::Camera* camera = nullptr;
    CameraKelvo* kelvo = nullptr;
};

}  // namespace

TEST(CameraKelvoFit, ShowsTheWholeRectangleKeepingTheBottomEdgesTogether) {
    struct Case {
        int width, height;
        // On 1080 x 1920 the aspect is 0.5625, so showing the full width of 10 takes a half height
        // of 5 / 0.5625 = 8.889. That is 0.889 more than the rectangle's 8, and raising the camera
        // by as much keeps the bottom edge in place. Aspects of 0.75 and 0.625 already show the
        // whole width at 8, so nothing rises.
        float halfHeight, rise;
    };
    // A rectangle of 10 x 16 (aspect 0.625): a narrower screen shows the whole width, a wider one the height.
    for (const Case& c : {Case{1080, 1920, 0.625f / 0.5625f * 8.0f, 0.625f / 0.5625f * 8.0f - 8.0f},
                          Case{1440, 1920, 8.0f, 0.0f}, Case{1000, 1600, 8.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        FitRig fit({10.0f, 16.0f});
        engine::Screen::SetResolution(c.width, c.height, false);
        fit.kelvo->AdoptScreenSize(&fit.scene);
        fit.kelvo->AdoptScreenSize(&fit.scene);  // fitting again starts from the initial place
        EXPECT_NEAR(fit.camera->OrthographicSize(), c.halfHeight, 1e-4f);
        // If the second fit started from the result of the first, the narrow screen would give
        // 2.778 here instead of 1.889.
        EXPECT_NEAR(fit.camera->GetTransform().LocalPosition().y, 1.0f + c.rise, 1e-4f);
        // The resolution is global, so it is put back for whatever runs next.
        engine::Screen::SetResolution(1080, 1920, false);
    }
}

TEST(CameraKelvoFit, ASceneWithoutItsOwnRectangleIsLoggedAndFittedToTheFirst) {
    FitRig fit({10.0f, 16.0f});
    support::LogCapture log;
    engine::GameObject& other = engine::CreateGameObject("MainScene");
    fit.kelvo->AdoptScreenSize(&other);
    EXPECT_TRUE(log.Contains("Cammera couldn't find rect transform for scene: MainScene"));
    // No resolution is set in this test; the expected 8.889 belongs to a 1080 x 1920 screen.
    EXPECT_NEAR(fit.camera->OrthographicSize(), 0.625f / 0.5625f * 8.0f, 1e-4f);
}

TEST(CameraKelvo, FliesTheStartRouteAfterTheDelayAndClosesTheLevelGoalsOnArrival) {
    level_test::FieldRun run;
    // Subscribed before the launch, so a request that came too early would be counted as well.
    GoalsClosings closings;
    run.Launch(kThreeStages, 5);
    CameraKelvo& camera = CameraKelvo::Require();
    run.Harness().RunSeconds(1.1);
    EXPECT_EQ(RigPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "waits CameraDelayOnLevelStart";
    EXPECT_EQ(closings.count, 0);
    // Now 1.8 s after the launch, which is 0.65 s into the flight of 1.25 s, about halfway.
    run.Harness().RunSeconds(0.7);
    const float midFlight = RigPosition().y;
    EXPECT_GT(midFlight, 0.0f);
    EXPECT_LT(midFlight, 80.0f) << "flies, does not jump";
    EXPECT_EQ(closings.count, 0);
    EXPECT_FALSE(camera.FollowsStages());
    // Brings the total to 2.6 s; wait and flight together take 2.4 s.
    run.Harness().RunSeconds(kStartFlightOver - 1.8);
    EXPECT_NEAR(RigPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(RigPosition().y, 80.0f, 1e-3f) << "the default route ends at the highest stage";
    EXPECT_EQ(closings.count, 1);
    EXPECT_TRUE(camera.FollowsStages());
    EXPECT_EQ(camera.Stage(), 2);
}

TEST(CameraKelvo, AStageChangeFliesToTheNewStageAndClearsTheOneLeft) {
    level_test::FieldRun run;
    run.Launch(kThreeStages, 5);
    run.Harness().RunSeconds(kStartFlightOver);
    CameraKelvo& camera = CameraKelvo::Require();
    // Created after the start flight, so the list holds only what the stage changes below remove.
    Removals removals;

    EventsHolderPlayerData::PlayerDataUpdate();  // coins or moves: the stage stays
    run.Harness().RunSeconds(1.0);
    EXPECT_TRUE(removals.kinds.empty());
    EXPECT_NEAR(RigPosition().y, 80.0f, 1e-3f);

    EventsHolderPlayableObject::ChangedStage(1);
    run.Harness().RunSeconds(0.3);  // the save announces the change
    EXPECT_EQ(camera.Stage(), 1);
    EXPECT_TRUE(camera.IsFirstMoveComplete());
    run.Harness().RunSeconds(1.0);
    EXPECT_NEAR(RigPosition().y, 40.0f, 1e-3f);
    // Stone is bound to stage 2, the one being left. Stone2 belongs to stage 1 and has to survive
    // this change.
    EXPECT_EQ(removals.kinds, std::vector<PrefabName>{P::Stone});

    // Straight on to stage 0 before anything settles: the clearing names the stage the last change entered.
    EventsHolderPlayableObject::ChangedStage(0);
    run.Harness().RunSeconds(1.5);
    EXPECT_NEAR(RigPosition().y, 0.0f, 1e-3f);
    // The list grows in order of removal: Stone from the first change, then Stone2 when stage 1 is
    // left. Clearing stage 2 a second time would leave Stone2 on the field.
    EXPECT_EQ(removals.kinds, (std::vector<PrefabName>{P::Stone, P::Stone2}));
}

TEST(CameraKelvo, ALevelWithoutAStartRouteStillArrivesAndReleasesTheLevelGoals) {
    level_test::FieldRun run;
    GoalsClosings closings;
    run.Launch(kOneStageWithoutRoute, 5);
    // The start delay holds without a route too: 1.0 s is still within the 1.15 s, and the next
    // 0.3 s go past it.
    run.Harness().RunSeconds(1.0);
    EXPECT_EQ(closings.count, 0);
    run.Harness().RunSeconds(0.3);
    EXPECT_EQ(closings.count, 1);
    EXPECT_TRUE(CameraKelvo::Require().FollowsStages());
    EXPECT_EQ(RigPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "nothing to fly";
}

TEST(CameraKelvo, ReopeningTheViewPutsTheRigBackAndDropsTheStageObserver) {
    level_test::FieldRun run;
    run.Launch(kThreeStages, 5);
    run.Harness().RunSeconds(kStartFlightOver);
    Removals removals;
    SceneSwitcherEventHolder::OpenScene();
    // No time runs between opening the scene and this check, so the rig has to be put back at once
    // and not by a flight.
    EXPECT_EQ(RigPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(CameraKelvo::Require().FollowsStages());
    // The same change flies to y = 40 and removes Stone while the observer is in place; after the
    // reopening neither may happen.
    EventsHolderPlayableObject::ChangedStage(1);
    run.Harness().RunSeconds(1.5);
    EXPECT_TRUE(removals.kinds.empty());
    EXPECT_EQ(RigPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST(CamSizeLimitter, TheGameEdgesAreReadyOnceTwoLimitersHaveStarted) {
    // The limiters keep their state in statics. The harness is destroyed at the end of each pass,
    // and the second pass shows that nothing of the first is carried over.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "a new run starts without the last one's edges");
        support::HeadlessHarness harness;
        EXPECT_FALSE(CamSizeLimitter::ReadyToUse());
        engine::GameObject& left = engine::CreateGameObject("Left");
        left.AddComponent<CamSizeLimitter>(CamSizeLimitter::LimmiterType::GameLeft);
        // A limiter publishes its edge when it starts, which this frame brings about.
        harness.RunFrames(1);
        EXPECT_EQ(CamSizeLimitter::GameLeft(), &left);
        EXPECT_EQ(CamSizeLimitter::GameRightt(), nullptr);
        EXPECT_FALSE(CamSizeLimitter::ReadyToUse());
        engine::CreateGameObject("Map").AddComponent<CamSizeLimitter>(
            CamSizeLimitter::LimmiterType::SagaMapLeft);
        harness.RunFrames(1);
        // Ready depends on the number of limiters started, not on the edges published: the map
        // limiter is the second one, yet the right edge is still null. A caller that needs that
        // edge cannot rely on ReadyToUse alone.
        EXPECT_TRUE(CamSizeLimitter::ReadyToUse());
        EXPECT_EQ(CamSizeLimitter::GameRightt(), nullptr) << "map limiters publish nothing";
    }
}
