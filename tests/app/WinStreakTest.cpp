/*
 * Checks the win streak from both ends: the observer that changes the count when a level finishes,
 * and the images that show it. The fixture gives the player data a fake level whose number each
 * test chooses, and raises the finish event by hand. The player data must be constructed by the
 * test before that, because the fixture leaves it unconstructed.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "FakeLevel.h"
#include "ProgressRun.h"
#include "app/lives/WinStreakObserver.h"
#include "app/lives/WinStreakState.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/GameObject.h"

namespace {

using Record = EvilPlayerProgressContainer;

struct WinStreakTest : testing::Test {
    WinStreakTest() {
        run.playerData->SetCurrentLevelScripObj(level);
        engine::CreateGameObject("Win streak").AddComponent<WinStreakObserver>();
    }
    void Finish(int levelNum, bool won) {
        // The number is set before the event is raised, so that the observer judges the level that
        // has just finished.
        level->levelNum = levelNum;
        EventsHolderCommon::LevelFinished(won);
    }
    apptest::ProgressRun run;
    std::shared_ptr<apptest::FakeLevel> level = std::make_shared<apptest::FakeLevel>();
};

// The count goes from 2 to 3 at level 15, stays at the cap of 3, and drops to 0 with the loss. The
// win at 16 then makes it 1, and the win at 14 neither adds to it nor clears it.
TEST_F(WinStreakTest, WinsFromThePermittedLevelCountUpToTheCapAndALossClearsThem) {
    run.ConstructPlayer([](Record& r) { r.winStreakCount = 2; });
    Finish(15, true);
    EXPECT_EQ(AccessorPlayerData::WinStreakCount(), 3);
    Finish(20, true);
    EXPECT_EQ(AccessorPlayerData::WinStreakCount(), 3);
    Finish(20, false);
    EXPECT_EQ(AccessorPlayerData::WinStreakCount(), 0);
    Finish(16, true);
    Finish(14, true);
    EXPECT_EQ(AccessorPlayerData::WinStreakCount(), 1) << "a win below the permitted level leaves the streak";
}

TEST_F(WinStreakTest, ImagesShowTheStreakOncePastThePermittedLevel) {
    std::vector<engine::Ref<engine::GameObject>> images;
    for (int i = 0; i < 4; ++i) images.emplace_back(&engine::CreateGameObject("Streak " + std::to_string(i)));
    engine::CreateGameObject("Streak images").AddComponent<WinStreakState>(images);
    auto shown = [&] {
        std::vector<bool> active;
        for (const auto& image : images) active.push_back(image->ActiveSelf());
        return active;
    };
    run.ConstructPlayer([](Record& r) {
        r.SetPlayerMaxAvailableLevel(15);
        r.winStreakCount = 2;
    });
    // The images are refreshed by this event, so it is raised after each new construction.
    EventsHolderPlayerData::PlayerDataUpdate();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    run.ConstructPlayer([](Record& r) {
        r.SetPlayerMaxAvailableLevel(16);
        r.winStreakCount = 2;
    });
    EventsHolderPlayerData::PlayerDataUpdate();
    // The streak is the index of the one image shown, so 2 lights the third; four images cover the
    // counts 0 to 3.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
}

}  // namespace
