/*
 * Tests the level downloader against a repository served from this process: ranges, refusals, time
 * limits, request limits, validation of what arrives, and the settings that hold the address and
 * the credential. The fixture builds a bank of three levels with files in a scratch folder and a
 * listener wired to both. A test serves some files, starts a run, lets frames pass until it ends,
 * and compares files, labels and log. Network answers take real time while the engine's clock is
 * virtual, which is why waiting is done in two ways. Smaller tests cover the older downloader,
 * field parsing and the settings file.
 */
#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/banks/JSONBank.h"
#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UILabel.h"
#include "level/LevelFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tools/BtnEvenetHolderLevelDownloadSrc.h"
#include "tools/FakeLevelRepository.h"
#include "tools/LevelDownloadSettings.h"
#include "tools/LevelFilesUpdater.h"
#include "tools/LevelUpdateListener.h"

namespace {

namespace fs = std::filesystem;

// The good and the old text differ in their move count, so reading a file back shows whether it
// was replaced.
const std::string GoodLevel = R"({"gameLevel": {"movesToComplete": 12}})";
const std::string OldLevel = R"({"gameLevel": {"movesToComplete": 7}})";
const std::string Credential = "dXVdfepfGSBqVRPkgGQtc3skkqVvtB4vCM1aMOZxCYX5Lfl6";

// A level bank of `levels` levels whose files lie in a scratch resources folder, and a listener set to the
// fake repository.
class LevelDownloader : public testing::Test {
protected:
    LevelDownloader() {
        engine::GameObject& bankObject = engine::CreateGameObject("Level Bank");
        bank = &bankObject.AddComponent<JSONBank>();
        for (int level = 1; level <= 3; ++level) {
            // Bank paths carry no extension, while the file on disk does: "Levels Json/Level 1"
            // stands for "Levels Json/Level 1.json".
            const std::string path = "Levels Json/Level " + std::to_string(level);
            bank->_path.push_back(path);
            // The bank's text in memory and the file begin the same, so a test can tell that a
            // download changes only the file.
            bank->m_JsonFiles.push_back(OldLevel);
            engine::Files::CreateFolder(resources.Path() / "Levels Json");
            engine::Files::WriteFileAtomically(resources.Path() / (path + ".json"), OldLevel);
        }
        engine::GameObject& menu = engine::CreateGameObject("Download Menu");
        button = &engine::CreateGameObject("Download Button", &menu.GetTransform());
        label = &engine::CreateGameObject("Count", &menu.GetTransform()).AddComponent<engine::UILabel>();
        listener = &menu.AddComponent<LevelUpdateListener>();
        // The settings are set straight on the component, before its first frame, so these tests
        // need no settings file.
        listener->_settings._apiEndpoint = repository.Endpoint();
        // The space in the name checks that the request address is escaped properly.
        listener->_settings._ownerAccount = "reef team";
        listener->_settings._credential = Credential;
        listener->_levelBank = bank;
        listener->_catalogue = fixture.Catalogue();
        listener->_resourcesRoot = resources.Path();
        listener->_downloadedFileNumInfoText = label;
        fixture.Harness().RunFrames(1);
    }

    // Starts a run the way the menu does. The upper end is exclusive, so `Run(1, 3)` asks for
    // levels 1 and 2; the button is handed over to be hidden while the run lasts.
    void Run(int from, int until) {
        listener->SetDownloadFrom(from);
        listener->SetDownloadUntil(until);
        listener->UpdateLevels(button);
    }
    // Frames until the run has ended. Answers come in real time while the frames run on virtual time, so
    // frames wait a little while requests are in flight.
    void RunToEnd() {
        // The limit is in real time, so a run that never ends fails the test after 20 seconds
        // instead of blocking it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (listener->IsRunning() && std::chrono::steady_clock::now() < giveUp) {
            if (listener->RequestsInFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            fixture.Harness().RunFrames(1);
        }
        // A failed assertion here leaves only this helper; the calling test goes on to its own
        // checks.
        ASSERT_FALSE(listener->IsRunning());
    }
    std::string LevelFile(int level) const {
        return engine::Files::ReadText(resources.Path() /
                                       ("Levels Json/Level " + std::to_string(level) + ".json"));
    }

    // Declared before the fixture, so the server outlives the engine and the listener that may
    // still be asking it.
    tooltest::FakeLevelRepository repository;
    level_test::LevelFixture fixture;
    support::TempDir resources;
    support::LogCapture log;
    JSONBank* bank = nullptr;
    engine::GameObject* button = nullptr;
    engine::UILabel* label = nullptr;
    LevelUpdateListener* listener = nullptr;
};

TEST_F(LevelDownloader, FetchesEveryLevelOfTheRangeWithBasicAuthorisationAndWritesThemOverTheBankPaths) {
    repository.Serve("Level 1.json", GoodLevel);
    repository.Serve("Level 2.json", GoodLevel);
    Run(1, 3);
    // Hiding the button and setting the count to 0 happen within the call itself, before a frame
    // has run.
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(label->Text(), "0");
    RunToEnd();

    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(label->Text(), "2");
    EXPECT_EQ(LevelFile(1), GoodLevel);
    EXPECT_EQ(LevelFile(2), GoodLevel);
    EXPECT_EQ(LevelFile(3), OldLevel);
    // The server hands over the decoded path.
    std::vector<std::string> paths = repository.Paths();
    // The requests overlap, so they may arrive in either order; sorting makes the comparison
    // steady.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "/2.0/repositories/reef team/tide-pop-levels/src/master/Level 1.json",
                         "/2.0/repositories/reef team/tide-pop-levels/src/master/Level 2.json"}));
    for (const std::string& authorization : repository.Authorizations())
        EXPECT_EQ(authorization, "Basic " + Credential);
    EXPECT_TRUE(log.Contains(" Level 1\t Download succeed "));
    // The running game keeps its texts.
    EXPECT_EQ(bank->m_JsonFiles[0], OldLevel);
}

TEST_F(LevelDownloader, NeverWritesTheCredentialToTheLog) {
    // Level 2 is not served, so the log is checked after both a success and a failure.
    repository.Serve("Level 1.json", GoodLevel);
    Run(1, 3);
    RunToEnd();
    // An empty log would let the next check pass without proving anything.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_FALSE(log.Contains(Credential));
}

TEST_F(LevelDownloader, AFailedRequestIsLoggedAndItsFileIsLeftAlone) {
    // Level 1 is not served and gets a 404, while level 2 of the same run must still be written.
    repository.Serve("Level 2.json", GoodLevel);
    Run(1, 3);
    RunToEnd();
    EXPECT_TRUE(log.Contains("    HttpError    "));
    EXPECT_TRUE(log.Contains(" Download failed "));
    EXPECT_EQ(LevelFile(1), OldLevel);
    EXPECT_EQ(LevelFile(2), GoodLevel);
}

TEST_F(LevelDownloader, ATextThatIsNoValidLevelKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::string text;
    };
    // All three texts arrive with a good status, so it is the check of the content that refuses
    // them: the first does not parse, the second has no level in it, the third has a move count of
    // -4.
    const std::vector<Case> cases = {{"not JSON", "<html>Sign in</html>"},
                                     {"no level", R"({"other": 1})"},
                                     {"moves out of range", R"({"gameLevel": {"movesToComplete": -4}})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture keeps growing, so without this a message of the case before could satisfy
        // the checks of the next one.
        log.Clear();
        repository.Serve("Level 1.json", c.text);
        Run(1, 2);
        RunToEnd();
        EXPECT_EQ(LevelFile(1), OldLevel);
        EXPECT_TRUE(log.Contains("File Write Error\n"));
        EXPECT_FALSE(log.Contains(" Level 1\t Download succeed "));
    }
}

TEST_F(LevelDownloader, APathOutsideTheLevelFolderOrAMissingEntryIsRefusedAndTheOthersAreStillWritten) {
    const fs::path outside = resources.Path() / "Settings.json";
    engine::Files::WriteFileAtomically(outside, "keep");
    // With ".json" added this leads out of the level folder to the "Settings.json" written above,
    // whose text must survive.
    bank->_path[0] = "Levels Json/../Settings";
    // An absolute path would replace the resources root when joined to it.
    bank->_path[1] = "/etc/Level 2";
    for (int level = 1; level <= 4; ++level)
        repository.Serve("Level " + std::to_string(level) + ".json", GoodLevel);
    // Asks for levels 1 to 4 though the bank has three paths: 1 and 2 have bad paths, 3 is good
    // and 4 has no entry.
    Run(1, 5);
    RunToEnd();
    EXPECT_EQ(engine::Files::ReadText(outside), "keep");
    EXPECT_EQ(LevelFile(3), GoodLevel);
    EXPECT_EQ(log.CountContaining("File Write Error\n"), 3);  // levels 1, 2 and 4 (no entry)
    EXPECT_TRUE(log.Contains("stores no file path for level 4"));
}

TEST_F(LevelDownloader, AnEmptyRangeEndsAtTheFirstTickWithoutRequests) {
    Run(2, 2);
    EXPECT_EQ(label->Text(), "0");
    // The run is still going at 0.9 seconds and over at 1.1, so even an empty range waits for the
    // first one-second tick before it ends and gives the button back.
    fixture.Harness().RunSeconds(0.9);
    EXPECT_TRUE(listener->IsRunning());
    fixture.Harness().RunSeconds(0.2);
    EXPECT_FALSE(listener->IsRunning());
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_TRUE(repository.Paths().empty());
}

TEST_F(LevelDownloader, RefusesABackwardRangeOrMissingSettingsAndKeepsTheButton) {
    // A range that ends before it starts is an error, unlike the empty range 2 until 2, which
    // runs.
    Run(3, 1);
    EXPECT_FALSE(listener->IsRunning());
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_TRUE(log.Contains("runs backwards"));

    listener->_settings._credential.clear();
    Run(1, 2);
    EXPECT_FALSE(listener->IsRunning());
    EXPECT_TRUE(log.Contains("the settings lack the credential"));
    // Runs past the first tick, so a request started late by a refused run would show up as well.
    fixture.Harness().RunSeconds(1.5);
    EXPECT_TRUE(repository.Paths().empty());
}

TEST_F(LevelDownloader, FilesStillMissingWhenTheAllowedSecondsAreOverAreAbandonedAndASecondRunWaits) {
    // Two allowed seconds against a request timeout of 30: the run's own limit has to end it, not
    // the request's.
    listener->_downloadSecondsAllowed = 2;
    repository.Serve("Level 1.json", tooltest::FakeLevelRepository::Hang);
    listener->_settings._timeoutSeconds = 30;
    Run(1, 2);
    // Virtual time: the run goes on at 1.5 seconds and is over at 2.5, past the two allowed.
    fixture.Harness().RunSeconds(1.5);
    EXPECT_TRUE(listener->IsRunning());
    // A second run while one is going is refused rather than mixed into it.
    Run(1, 3);
    EXPECT_TRUE(log.Contains("already running"));
    // Still the single flag of the range 1 until 2; the refused range would have brought two.
    EXPECT_EQ(listener->Flags().size(), 1u);
    fixture.Harness().RunSeconds(1.0);
    EXPECT_FALSE(listener->IsRunning());
    EXPECT_EQ(listener->DownloadSeconds(), 2);
    EXPECT_EQ(LevelFile(1), OldLevel);
}

TEST_F(LevelDownloader, RangesThatCannotServeAreRefusedBeforeAnythingChanges) {
    engine::UILabel& status = engine::CreateGameObject("Status").AddComponent<engine::UILabel>();
    listener->_statusText = &status;
    // The ends of the int range test the order of the checks. In the third case the size would be
    // 4294967295, which does not fit an int, so the lower bound has to be refused before a size is
    // worked out. The smallest int is spelled as a subtraction because 2147483648 is itself too
    // large for an int.
    const struct {
        int from;
        int until;
        const char* reason;
    } cases[] = {{0, 2147483647, "starts below level 1"},
                 {1, 2147483647, "holds more than 1000 levels"},
                 {-2147483647 - 1, 2147483647, "starts below level 1"},
                 {2147483647, -2147483647 - 1, "runs backwards"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case must log its own reason, not find one left by the case before.
        log.Clear();
        Run(c.from, c.until);
        EXPECT_FALSE(listener->IsRunning());
        EXPECT_TRUE(button->ActiveSelf());
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_NE(status.Text().find(c.reason), std::string::npos);
    }
    // The tool is not stuck: a good range runs.
    repository.Serve("Level 1.json", GoodLevel);
    Run(1, 2);
    RunToEnd();
    EXPECT_EQ(LevelFile(1), GoodLevel);
    EXPECT_EQ(status.Text(), "Wrote 1 of 1 levels");
}

TEST_F(LevelDownloader, AsksForAFewFilesAtATimeAndLogsSizesNotBodies) {
    // The number 424242 occurs only in the body, so finding it in the log would mean that the text
    // had been logged.
    const std::string marked = R"({"gameLevel": {"movesToComplete": 12, "levelId": 424242}})";
    for (int level = 1; level <= 3; ++level)
        repository.Serve("Level " + std::to_string(level) + ".json", marked);
    // Levels 4 to 12 have no path in the bank and cannot be written, but they are still asked for
    // and so bring the number of requests to 12.
    for (int level = 4; level <= 12; ++level)
        repository.Serve("Level " + std::to_string(level) + ".json", GoodLevel);
    // Slow answers make the requests overlap; with instant ones the count might never pass one,
    // and the checks on the limit would show little.
    repository.DelayAnswers(std::chrono::milliseconds(30));
    Run(1, 13);
    RunToEnd();
    EXPECT_EQ(repository.Paths().size(), 12u);
    EXPECT_LE(repository.MaxRequestsAtOnce(), LevelUpdateListener::MaxRequestsInFlight);
    EXPECT_GT(repository.MaxRequestsAtOnce(), 1);
    EXPECT_EQ(LevelFile(1), marked);
    EXPECT_FALSE(log.Contains("424242"));
    EXPECT_TRUE(log.Contains("Downloaded level: Level 1.json (" + std::to_string(marked.size()) + " bytes)"));
}

TEST_F(LevelDownloader, AFileLargerThanALevelCanBeIsCutOffAsFailed) {
    // Leading spaces are allowed in JSON and a good level follows them, so only the size can be
    // the cause of the failure.
    repository.Serve("Level 1.json",
                     std::string(LevelUpdateListener::MaxLevelFileBytes + 1, ' ') + GoodLevel);
    Run(1, 2);
    RunToEnd();
    EXPECT_EQ(LevelFile(1), OldLevel);
    EXPECT_TRUE(log.Contains(" Download failed "));
}

TEST(LevelDownloadSettingsFile, ACredentialNeverCrossesTheNetworkInClearText) {
    LevelDownloadSettings settings;
    settings._ownerAccount = "team";
    settings._credential = "abc";
    const struct {
        const char* endpoint;
        bool allowed;
    } cases[] = {{"https://api.example.org", true},
                 {"HTTPS://API.example.org", true},
                 {"http://127.0.0.1:8080", true},
                 {"http://localhost/", true},
                 {"http://[::1]:99", true},
                 {"http://api.example.org", false},
                 {"http://127.0.0.1.example.org", false},
                 {"http://localhost@evil.example", false},
                 {"ftp://files.example.org", false},
                 {"api.example.org", false}};
    for (const auto& c : cases) {
        settings._apiEndpoint = c.endpoint;
        EXPECT_EQ(settings.Problem().empty(), c.allowed) << c.endpoint << ": " << settings.Problem();
    }
    settings._apiEndpoint = "http://api.example.org";
    EXPECT_EQ(
        settings.Problem(),
        "the credential would cross the network in clear text over plain http to api.example.org; use an "
        "https endpoint");
}

// This component sends one request per call and writes no file, so the log is the only place to
// see the result.
TEST_F(LevelDownloader, TheOlderDownloaderOnlyLogsTheOutcomeOfItsOneRequest) {
    auto& updater = listener->GetGameObject().AddComponent<LevelFilesUpdater>();
    updater.DownloadLevels();
    EXPECT_TRUE(log.Contains("No download address is set"));

    repository.Serve("Level 1.json", GoodLevel);
    // The server decodes "%20" to a space, so this address finds "Level 1.json"; the owner in the
    // path can be any name.
    updater._downloadSource =
        repository.Endpoint() + "/2.0/repositories/x/tide-pop-levels/src/master/Level%201.json";
    updater.DownloadLevels();
    // This path does not fit the server's pattern, so the request ends in an HTTP error.
    updater._downloadSource = repository.Endpoint() + "/missing";
    updater.DownloadLevels();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Both requests are under way together and may end in either order, so the loop waits until
    // both outcomes are logged.
    while ((!log.Contains("Download succeed") || !log.Contains("isHttpError")) &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fixture.Harness().RunFrames(1);
    }
    EXPECT_TRUE(log.Contains("Download succeed"));
    EXPECT_TRUE(log.Contains("isHttpError"));
    EXPECT_EQ(LevelFile(1), OldLevel);
}

TEST(LevelDownloadChannel, ParsesFieldTextAsADecimalNumberAndZeroOtherwise) {
    BtnEvenetHolderLevelDownloadSrc channel;
    std::vector<int> from;
    channel.OnDownloadFrom.Subscribe([&from](int value) { from.push_back(value); });
    // The whole text has to be a number that fits an int. A sign is accepted, but a trailing
    // letter, a leading space, an empty field or a value as large as 99999999999 gives 0.
    for (const char* text : {"12", "-3", "+4", "", "7a", " 5", "99999999999"})
        channel.OnDownloadFromMethod(text);
    EXPECT_EQ(from, (std::vector<int>{12, -3, 4, 0, 0, 0, 0}));
}

TEST(LevelDownloadSettingsFile, ReadsTheDevelopersFileAndFallsBackToEmptySettings) {
    support::TempDir folder;
    support::LogCapture log;
    // The folder is still empty here, so each setting is reported as missing.
    EXPECT_EQ(LevelDownloadSettings::Load(folder.Path()).Missing(),
              "the API endpoint, the owner account, the credential");
    engine::Files::WriteFileAtomically(
        folder.Path() / LevelDownloadSettings::FileName,
        R"({"_apiEndpoint": "https://api.example.org/", "_ownerAccount": "team",
                                           "_credential": "abc"})");
    const LevelDownloadSettings settings = LevelDownloadSettings::Load(folder.Path());
    EXPECT_EQ(settings.Missing(), "");
    // The endpoint ends in a slash, yet the address has only one there, and the space in the file
    // name becomes "%20".
    EXPECT_EQ(settings.FileUrl("Level 4.json"),
              "https://api.example.org/2.0/repositories/team/tide-pop-levels/src/master/Level%204.json");
    engine::Files::WriteFileAtomically(folder.Path() / LevelDownloadSettings::FileName, "{broken");
    EXPECT_NE(LevelDownloadSettings::Load(folder.Path()).Missing(), "");
    // One error over three loads, of which one had no file, one a good file and one a damaged
    // file.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
