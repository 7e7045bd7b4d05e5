#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/kinds/PrefabName.h"
#include "engine/input/InputSystem.h"
#include "engine/io/JsonRecord.h"
#include "engine/render/Camera.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectContainer.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "program/RunReport.h"
#include "support/HeadlessHarness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using contenttest::GameRun;

// The shipped resources with the streak counted from level 4 on, so that the shipped level-4 sweep counts.
void CopyResourcesStreakFromLevelFour(const fs::path& to) {
    fs::copy(support::HeadlessHarness::SourceDataDir(), to, fs::copy_options::recursive);
    const fs::path file = to / "Settings" / "GameSessionSettings.json";
    std::ifstream in(file);
    engine::JsonDocument settings = engine::JsonDocument::parse(in);
    in.close();
    settings["_winStreakLevelPermission"] = 4;
    std::ofstream(file, std::ios::trunc) << settings.dump(2);
}

engine::JsonDocument WinLevelFour(const fs::path& dataDir, const fs::path& resources) {
    const fs::path script =
        support::HeadlessHarness::SourceDataDir() / ".." / "scripts" / "examples" / "win-level4.txt";
    const fs::path report = dataDir / "report.json";
    ParseResult parsed = ParseProgramOptions({"--headless", "--level", "4", "--script", script.string(),
                                              "--report", report.string(), "--seconds", "30", "--data-dir",
                                              dataDir.string(), "--resources", resources.string()});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(RunProgram(parsed.options), 0);
    std::ifstream in(report);
    return engine::JsonDocument::parse(in);
}

// The ball to tap for the smallest group of at least two: of a colour no goal of level 4 asks for when there
// is one, otherwise a goal colour's pair, so that the goals cannot all be collected with the moves left.
std::optional<engine::Vector2> SmallGroupBall() {
    struct Ball {
        PrefabName kind;
        engine::Vector2 at;
    };
    std::vector<Ball> balls;
    for (const auto& container : ObjectsStorage::RequireRegistry().ActiveObjects()) {
        const engine::GameObject* ball = container->PlayableGameObject();
        const PrefabName kind = container->DataContainer().ObjectId();
        if (ball != nullptr && container->IsActiveOnScene() &&
            (kind == PrefabName::BallBlue || kind == PrefabName::BallOrange ||
             kind == PrefabName::BallGreen || kind == PrefabName::BallPurple))
            balls.push_back({kind, ball->GetTransform().Position().XY()});
    }
    const float reach = 2.0f * AccessorGameSessionSettings::BallRadius() +
                        AccessorGameSessionSettings::InteractionDistanceOffset();
    std::optional<engine::Vector2> best;
    size_t bestSize = 0;
    bool bestIsGoal = true;
    for (size_t first = 0; first < balls.size(); ++first) {
        std::vector<size_t> group{first};
        for (size_t k = 0; k < group.size(); ++k) {
            for (size_t j = 0; j < balls.size(); ++j) {
                if (balls[j].kind == balls[first].kind &&
                    (balls[j].at - balls[group[k]].at).Magnitude() <= reach &&
                    std::find(group.begin(), group.end(), j) == group.end())
                    group.push_back(j);
            }
        }
        const bool goal =
            balls[first].kind == PrefabName::BallGreen || balls[first].kind == PrefabName::BallPurple;
        if (group.size() < 2 || (goal && group.size() > 2)) continue;
        if (!best || (bestIsGoal && !goal) || (bestIsGoal == goal && group.size() < bestSize)) {
            best = balls[first].at;
            bestSize = group.size();
            bestIsGoal = goal;
        }
    }
    return best;
}

// Taps small groups until the moves are spent.
void SpendEveryMove(GameRun& run) {
    for (int attempt = 0; attempt < 120 && AccessorPlayerData::MovesRemain() > 0; ++attempt) {
        if (GameRun::TapOkOnNewObjectsPage()) {
            run.RunSeconds(1.0);
            continue;
        }
        if (const auto ball = SmallGroupBall())
            engine::InputSystem::Require().ScriptTapAtWorld(*ball, *engine::Camera::Main());
        run.RunSeconds(0.7);
    }
    ASSERT_EQ(AccessorPlayerData::MovesRemain(), 0)
        << RunReport::Collect(run.harness.Runtime()).dump()
        << " questionnaire shown: " << GameRun::IsShown("Questionnaire");
    // The level end waits for the field to settle.
    run.RunSeconds(6.0);
}

// Two real wins in a row raise the streak to 2 (the report carries it), and losing the next level through
// the level's page of icons, the in-game home button and the leave pop-up, with taps on the screen, loses it.
// The second win ends on the win pop-up's background, which shows the questionnaire screen: the third run,
// a direct launch, must still play the level under it.
TEST(WinStreakRun, TwoWinsRaiseTheStreakAndLosingTheNextLevelResetsIt) {
    support::TempDir dataDir;
    support::TempDir resources;
    const fs::path resourcesDir = resources.Path() / "data";
    CopyResourcesStreakFromLevelFour(resourcesDir);

    for (int win = 1; win <= 2; ++win) {
        const engine::JsonDocument report = WinLevelFour(dataDir.Path(), resourcesDir);
        for (const auto& goal : report["goals"]) ASSERT_LE(goal["left"].get<int>(), 0) << "run " << win;
        EXPECT_EQ(report["winStreak"].get<int>(), win);
    }

    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.dataDir = dataDir.Path();
    options.resourcesDir = resourcesDir;
    GameRun run(std::nullopt, options);
    DirectLevelLaunch::Request(4);
    run.Start();
    run.RunSeconds(6.0);
    ASSERT_EQ(RunReport::Collect(run.harness.Runtime())["winStreak"].get<int>(), 2);
    // Level 4 first shows its page about a new kind.
    engine::GameObject& page = GameRun::Object("Layout Tutorial With Icons");
    ASSERT_TRUE(page.ActiveInHierarchy());
    run.Tap(GameRun::Child(page, "Button Back"));
    run.RunSeconds(1.0);
    SpendEveryMove(run);
    engine::GameObject& outOfMoves = GameRun::Object("PopUp Out Of Moves Win Streak");
    ASSERT_TRUE(outOfMoves.ActiveInHierarchy()) << "a running streak opens its own out-of-moves pop-up";
    EXPECT_FALSE(GameRun::IsShown("PopUp Out Of Moves"));
    run.Tap(GameRun::Child(outOfMoves, "Button Lose Streak"));
    run.RunSeconds(3.0);
    EXPECT_EQ(RunReport::Collect(run.harness.Runtime())["winStreak"].get<int>(), 0);
}

}  // namespace
