/*
 * Runs the loading and saving of player progress against a real file in a temporary folder, with
 * game time stepped by the tests. The usual path is to load, raise player events, let enough game
 * time pass for the delayed write, and then compare the accessor values or the decoded file with
 * the expected numbers. The events and accessors are reached statically, so handlers subscribed by
 * a test have to be removed before their captured locals go away. Loading comes first because it
 * sets the starting values, such as 500 coins, from which the later sums are counted.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressRun.h"
#include "app/player/AccessorPlayerData.h"
#include "app/progress/PlayerDataSaveSys.h"
#include "app/progress/PlayerProgressBinaryFormat.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayerData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using P = EventsHolderPlayerData;
using A = AccessorPlayerData;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector here, with no exception.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, and a load
// that follows sees the complete file. An existing file is truncated first.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The game time of every write (each write raises the updated event just before it writes).
struct Writes {
    // The handler captures this, so the object has to stay at one address while it is subscribed.
    explicit Writes(engine::Runtime& runtime)
        : handler([this, &runtime] { times.push_back(runtime.GameTime()); }) {
        P::OnPlayerDataUpdated.Subscribe(handler);
    }
    // The event outlives this object; without the removal a later write would push into a
    // destroyed vector.
    ~Writes() { P::OnPlayerDataUpdated.UnsubscribeAll(handler); }
    std::vector<double> times;
    Delegate<void()> handler;
};

// Member order matters: run and file are built from data.Path(), so data comes first. Destruction
// goes the other way, which ends the run while its folder and the log capture still exist.
struct ProgressFileTest : testing::Test {
    support::TempDir data;
    support::LogCapture log;
    apptest::ProgressRun run{apptest::Options({}, data.Path())};
    fs::path file = data.Path() / "player.game";

    // Not done in a constructor, so that a test can first put a file in place for the loader to
    // find.
    void Load() { PlayerDataSaveSys::LoadPlayerProgress(*run.playerData); }
    // Decodes the bytes on disk at this moment, so it shows what was written and not what the
    // accessors hold in memory.
    EvilPlayerProgressContainer Saved() const { return PlayerProgressBinaryFormat::Read(ReadFile(file)); }
};

TEST_F(ProgressFileTest, NewPlayerStartsFromTheSettingsAndIsWrittenWithTheFirstSave) {
    Load();
    EXPECT_EQ(A::Coins(), 500);
    EXPECT_EQ(A::PlayerLifes(), 5);
    EXPECT_EQ(A::MaxAvailableLevel(), 1);
    EXPECT_TRUE(A::Music());
    EXPECT_EQ(A::StarList(), std::vector<int>{0});
    EXPECT_TRUE(log.Contains(" Couldn't load player data "));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Half a second is well past the 0.1 second save delay, so a save requested by loading would
    // have produced the file by now.
    run.harness.RunSeconds(0.5);
    EXPECT_FALSE(fs::exists(file)) << "loading asks for no save";
    P::ChangeCoinAmount(25);
    run.harness.RunSeconds(0.2);
    EXPECT_EQ(Saved().Coins, 525);
}

// The first two requests start one wait. Those after frame one and the coin change after frame
// three, at about 0.05 seconds, fall inside that wait and together cause one more write, at about
// 0.2 seconds.
TEST_F(ProgressFileTest, RequestsCloseTogetherMergeIntoOneFurtherWrite) {
    Load();
    Writes writes(run.harness.Runtime());
    const double start = run.harness.Runtime().GameTime();
    P::SaveRequest();
    P::SaveRequest();
    run.harness.RunFrames(1);
    P::SaveRequest();
    P::SaveRequest();
    run.harness.RunFrames(2);
    P::ChangeCoinAmount(7);
    // Long enough for several more writes at 0.1 second spacing, so a count of two shows that the
    // requests really merged.
    run.harness.RunSeconds(1.0);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(writes.times.size(), 2u);
    const double frame = 1.0 / 60.0;
    EXPECT_GE(writes.times[0] - start, 0.1 - 1e-6);
    // The delay is noticed on a frame, so a write may come up to one frame late; 1e-6 absorbs
    // rounding.
    EXPECT_LE(writes.times[0] - start, 0.1 + frame + 1e-6);
    EXPECT_GE(writes.times[1] - writes.times[0], 0.1 - 1e-6);
    EXPECT_LE(writes.times[1] - writes.times[0], 0.1 + frame + 1e-6);
    EXPECT_EQ(Saved().Coins, 507) << "a write holds the values at its own moment";
}

TEST_F(ProgressFileTest, OneRequestIsOneWrite) {
    Load();
    Writes writes(run.harness.Runtime());
    P::SaveRequest();
    run.harness.RunSeconds(1.0);
    EXPECT_EQ(writes.times.size(), 1u);
}

TEST_F(ProgressFileTest, RequestFromAHearerOfTheUpdateIsServedByAFollowUpWrite) {
    Load();
    Writes writes(run.harness.Runtime());
    int asked = 0;
    Delegate<void()> asker([&asked] {
        // Asks on the first update alone. Asking on each one would make every write cause another.
        if (asked++ == 0) P::ChangeCoinAmount(1);
    });
    P::OnPlayerDataUpdated.Subscribe(asker);
    P::SaveRequest();
    run.harness.RunSeconds(1.0);
    // The handler refers to the local counter, so it is removed before the ASSERT, which leaves
    // the test at once when it fails.
    P::OnPlayerDataUpdated.UnsubscribeAll(asker);
    ASSERT_EQ(writes.times.size(), 2u);
    EXPECT_GE(writes.times[1] - writes.times[0], 0.1 - 1e-6);
    EXPECT_EQ(Saved().Coins, 501);
}

TEST_F(ProgressFileTest, FailingHearerOfTheUpdateNeitherCostsTheSaveNorStopsLaterSaves) {
    Load();
    Delegate<void()> failing([] { throw std::runtime_error("hearer broke"); });
    P::OnPlayerDataUpdated.Subscribe(failing);
    P::ChangeCoinAmount(10);
    run.harness.RunSeconds(0.5);
    EXPECT_TRUE(log.Contains("hearer broke"));
    // 500 + 10: the write went through although the hearer threw. The second change below reaches
    // 520, so the exception did not leave saving stuck.
    EXPECT_EQ(Saved().Coins, 510);
    P::ChangeCoinAmount(10);
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(Saved().Coins, 520);
    P::OnPlayerDataUpdated.UnsubscribeAll(failing);
}

TEST_F(ProgressFileTest, FailedWriteIsAnErrorAndTheNextSaveWorks) {
    Load();
    // Fixes the condition for the count below: the failure is logged as an error even with log
    // output off.
    ASSERT_FALSE(AccessorGameSessionSettings::LogOutput());
    fs::create_directory(file);  // nothing can be renamed over a folder
    P::ChangeCoinAmount(1);
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(log.CountContaining("\t Player progress wasn't save "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    fs::remove(file);
    P::ChangeCoinAmount(1);
    run.harness.RunSeconds(0.5);
    // The coin from the failed write was kept in memory, so the next save holds 500 + 1 + 1.
    EXPECT_EQ(Saved().Coins, 502);
}

TEST_F(ProgressFileTest, DamagedFileIsKeptAsideAndTheGameGoesOnWithANewPlayer) {
    std::vector<std::uint8_t> damaged = PlayerProgressBinaryFormat::Write(run.NewPlayer());
    // Cutting the tail leaves a file that opens normally but does not decode, which is a different
    // case from a failed read.
    damaged.resize(damaged.size() - 20);
    WriteFile(file, damaged);
    Load();
    EXPECT_EQ(A::Coins(), 500);
    EXPECT_TRUE(log.Contains("cannot be read as a progress record"));
    const fs::path aside = data.Path() / "player.game.unreadable-1";
    EXPECT_EQ(ReadFile(aside), damaged) << "the player's file is kept, not deleted";
    // With the damaged file renamed, the normal name is free and the next save cannot overwrite
    // the old bytes.
    EXPECT_FALSE(fs::exists(file));
    P::ChangeCoinAmount(3);
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(Saved().Coins, 503);
}

// The delayed routine never runs when the application stops first: the waiting save is written at once.
TEST_F(ProgressFileTest, WaitingSaveIsWrittenWhenTheApplicationPausesOrQuits) {
    Load();
    P::ChangeCoinAmount(5);
    // Half of the 0.1 second delay, so the save is still waiting when the pause comes.
    run.harness.RunSeconds(0.05);
    ASSERT_FALSE(fs::exists(file));
    run.harness.Runtime().SetApplicationPaused(true);
    EXPECT_EQ(Saved().Coins, 505) << "written as the window loses focus";
    run.harness.Runtime().SetApplicationPaused(false);
    // Subscribed after the pause, so it counts just what the still waiting routine does once
    // frames run again.
    Writes writes(run.harness.Runtime());
    run.harness.RunSeconds(0.2);
    EXPECT_EQ(writes.times.size(), 1u) << "the waiting save still runs, with its update event";

    run.harness.Runtime().SetApplicationPaused(true);
    run.harness.Runtime().SetApplicationPaused(false);
    EXPECT_EQ(writes.times.size(), 1u) << "a pause with nothing waiting writes nothing";
    P::ChangeCoinAmount(5);
    run.harness.RunSeconds(0.05);
    P::ChangeCoinAmount(5);
    // The wait begun by the first change is at 0.05 seconds, so Shutdown has to write by itself:
    // 505 + 5 + 5 = 515.
    run.harness.Runtime().Shutdown();
    EXPECT_EQ(Saved().Coins, 515) << "both changes, the one asked while the save waited too";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ProgressFileTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
    WriteFile(file, PlayerProgressBinaryFormat::Write(run.NewPlayer()));
    // The suffix a1B2c3 fits the pattern of a save's temporary name, while keep-me below does not
    // and has to survive.
    const fs::path stale = data.Path() / ".player.game.tmp-a1B2c3";
    const fs::path other = data.Path() / ".player.game.tmp-keep-me";
    WriteFile(stale, {1, 2, 3});
    WriteFile(other, {1});
    Load();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other)) << "only names a save makes";
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(log.Contains("left by an interrupted save"));
}

TEST_F(ProgressFileTest, FileThatCannotBeReadIsLeftInPlaceAndNeverReplaced) {
    // A folder in the file's place fails the read itself, as a permission or disk error would.
    fs::create_directory(file);
    // The inner file reveals whether the folder was emptied or replaced along the way.
    WriteFile(file / "inside", {7});
    Load();
    EXPECT_EQ(A::Coins(), 500);
    EXPECT_TRUE(log.Contains("cannot be read: "));
    EXPECT_FALSE(fs::exists(data.Path() / "player.game.unreadable-1")) << "not moved aside as damaged";
    // The game still plays on in memory, but the save attempt fails and is logged once, leaving
    // the folder as it was.
    P::ChangeCoinAmount(3);
    run.harness.RunSeconds(0.5);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(ReadFile(file / "inside"), std::vector<std::uint8_t>{7});
    EXPECT_EQ(log.CountContaining("\t Player progress wasn't save "), 1);
}

TEST_F(ProgressFileTest, EmptyFileWarnsAndStaysUntilTheFirstSave) {
    WriteFile(file, {});
    Load();
    EXPECT_TRUE(log.Contains("\t Caution, loaded file was empty"));
    EXPECT_TRUE(log.Contains("\t Perhaps user progress data is lost forever! "));
    EXPECT_EQ(A::Coins(), 500);
    run.harness.RunSeconds(0.5);
    // The empty file is neither moved aside nor rewritten by loading; the first requested save
    // replaces it.
    EXPECT_EQ(fs::file_size(file), 0u);
    P::ChangeCoinAmount(1);
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(Saved().Coins, 501);
}

TEST(ProgressFile, NewPlayerNeverStartsBelowLevelOneAndOwnsItsLists) {
    support::TempDir resources;
    // The settings file has to exist before the run is built on this folder, which is why the
    // fixture is not used here.
    apptest::WriteResource(resources.Path(), "Settings/GameSessionSettings.json",
                           R"({"_playerDataInitMaxAvailableLevel": 0, "_unlockGiftLevels": [0, 4]})");
    apptest::ProgressRun run(apptest::Options(resources.Path()));
    PlayerDataSaveSys::LoadPlayerProgress(*run.playerData);
    EXPECT_EQ(A::MaxAvailableLevel(), 1);
    // Changes the player's list in place. If it were shared with the settings, the initial list
    // below would read 0, 4, 10.
    A::UnlockGiftLevels().push_back(10);
    EXPECT_EQ(AccessorGameSessionSettings::UnlockGiftInitLevels(), (std::vector<int>{0, 4}));
}

// The player's progress goes through the events into the file and comes back in a new run.
TEST(ProgressFile, ChangesMadeThroughEventsComeBackInTheNextRun) {
    // Declared outside the block so that the folder outlives the first run and the second one
    // finds the file.
    support::TempDir data;
    {
        apptest::ProgressRun run(apptest::Options({}, data.Path()));
        PlayerDataSaveSys::LoadPlayerProgress(*run.playerData);
        P::ChangeCoinAmount(-120);
        P::ChangeMaxAvailableLevel(12);
        P::ChangeMusicVolume(false);
        P::ChangeBoosterRowAmount(2);
        P::ChangePowerUpsRocketsAmount(1);
        P::ChangeWinStreakCount(2);
        P::ChangeLifeAmount(-1, false);
        P::ChangeLifeTimer(189388800);
        P::ChangeTermsValue(true);
        P::OnPlixPlixPassedLevel(true);
        // Raises no event itself. The save already waiting from the events above picks it up,
        // since a write takes the values of its own moment.
        A::UnlockGiftLevels().push_back(10);
        P::SetStateBoosterLine(true);
        run.harness.RunSeconds(0.5);
    }
    apptest::ProgressRun next(apptest::Options({}, data.Path()));
    PlayerDataSaveSys::LoadPlayerProgress(*next.playerData);
    // Starting values plus changes: 500 - 120 coins here, and 5 - 1 lives below.
    EXPECT_EQ(A::Coins(), 380);
    EXPECT_EQ(A::MaxAvailableLevel(), 12);
    EXPECT_FALSE(A::Music());
    EXPECT_EQ(A::BoosterRow(), 2);
    EXPECT_EQ(A::Rocket(), 1);
    EXPECT_EQ(A::WinStreakCount(), 2);
    EXPECT_EQ(A::PlayerLifes(), 4);
    EXPECT_EQ(A::LifeTimer(), 189388800);
    EXPECT_TRUE(A::Terms());
    EXPECT_TRUE(A::OnPlixPlixLevelsPassed());
    EXPECT_EQ(A::UnlockGiftLevels(), (std::vector<int>{0, 10}));
    EXPECT_FALSE(A::SelectBoosterRow()) << "the booster choice is not saved";
}

}  // namespace
