#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/player/AccessorPlayerData.h"
#include "app/progress/PlayerProgressBinaryFormat.h"
#include "level/LevelStorage.h"

namespace {

using contenttest::GameRun;
using contenttest::ReturningPlayer;

EvilPlayerProgressContainer SavedProgress(const GameRun& run) {
    std::ifstream in(run.harness.DataDir() / "player.game", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return PlayerProgressBinaryFormat::Read(bytes);
}

TEST(ProgressOnQuit, TermsAcceptedJustBeforeQuittingAreNotAskedAgain) {
    EvilPlayerProgressContainer saved;
    {
        GameRun run;
        run.Start();
        run.RunSeconds(0.5);
        ASSERT_TRUE(GameRun::IsShown("PopUp Terms"));
        run.Tap("Button Accept");
        ASSERT_TRUE(AccessorPlayerData::Terms());
        run.RunSeconds(0.05);
        if (std::filesystem::exists(run.harness.DataDir() / "player.game")) {
            ASSERT_FALSE(SavedProgress(run).terms) << "the save still waits";
        }
        run.harness.Runtime().Shutdown();
        saved = SavedProgress(run);
    }
    EXPECT_TRUE(saved.terms);
    GameRun next(saved);
    next.Start();
    next.RunSeconds(0.5);
    EXPECT_FALSE(GameRun::IsShown("PopUp Terms"));
}

// Level 1 opens at start-up without asking for a life: with none left the lives stay at 0, in the game and
// in the file, however often the game starts.
TEST(ProgressOnQuit, LivesStayAtZeroWhenLevelOneOpensWithoutALifeLeft) {
    struct Case {
        int lives;
        int left;
    };
    for (const Case c : {Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.lives);
        EvilPlayerProgressContainer player = ReturningPlayer(1);
        player.lifeAmount = c.lives;
        GameRun run(player);
        run.Start();
        run.RunSeconds(0.05);
        ASSERT_EQ(LevelStorage::Require().CurrentLevel()->LevelNum(), 1);
        EXPECT_EQ(AccessorPlayerData::PlayerLifes(), c.left);
        run.harness.Runtime().Shutdown();
        EXPECT_EQ(SavedProgress(run).lifeAmount, c.left);
    }
}

}  // namespace
