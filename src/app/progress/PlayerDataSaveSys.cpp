/*
 * Loads the player's progress at start and writes it back after changes. Loading subscribes to
 * save requests, then fills PlayerData from the file or, failing that, from the settings for a new
 * player. A save request starts a delayed routine, and requests that arrive before it has finished
 * are merged into one further round. The routine copies the player's state into a record, tells
 * the hearers and writes the file. The flags that steer this live in SaveState, which belongs to
 * the engine run, and a pause or quit uses them to see whether a save is still waiting.
 */
#include "app/progress/PlayerDataSaveSys.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/player/AccessorPlayerData.h"
#include "app/player/PlayerData.h"
#include "app/progress/PlayerProgressBinaryFormat.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/log/Log.h"
#include "core/tools/DelayUtilitiesStatic.h"
#include "engine/io/Files.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"

namespace {

// The scheduling flags and the bus subscription of the run: a new run starts idle and unsubscribed. A save
// that waits for its delay is also written at once when the application pauses, loses focus or quits: the
// delayed routine may never run then.
struct SaveState : engine::RuntimeSystem {
    // Set from the scheduling of a save until its routine has finished, so at most one routine is
    // under way.
    bool flagSave = false;
    // Notes that a request came in while flagSave was set; however many came, one more round
    // follows.
    bool requestToSave = false;
    // Set only while SaveRoutine executes, so that a pause or quit raised in the middle of it does
    // not write as well.
    bool running = false;
    // The file could not be read at start (not damage: permission, I/O): no save may replace it this run.
    bool keepUnreadFile = false;
    // Kept for two uses: it shows that the run is already subscribed, and the destructor needs it
    // to unsubscribe.
    Delegate<void()> subscription;

    // The bus event is static and outlasts the run. A handler left on it would be joined by a
    // second one when the next run subscribes.
    ~SaveState() override {
        if (subscription) EventsHolderPlayerData::OnPlayerProgressSaveRequest.UnsubscribeAll(subscription);
    }
    void OnApplicationPause(bool paused) override {
        if (paused) PlayerDataSaveSys::WritePendingSave();
    }
    void OnApplicationQuit() override { PlayerDataSaveSys::WritePendingSave(); }
};

SaveState& State() {
    return engine::Runtime::Require().GetOrAddSystem<SaveState>();
}

void ReportSaveFailure(const std::string& reason) {
    Log::LogOut("\t Player progress wasn't save ", Log::ColorNotOk());
    Log::LogOut(reason);
    // Written whatever the log switch says: a lost save must never go unnoticed.
    engine::Debug::LogError("\t Player progress wasn't save : " + reason);
}

}  // namespace

std::filesystem::path PlayerDataSaveSys::ProgressFilePath() {
    // The suffix is appended as text and no separator is put in between, so it has to bring its
    // own if one is needed.
    return engine::Application::PersistentDataPath().string() + std::string(_suffixNormal);
}

// May be called with each load: a second subscription would call LaunchSaveSequence twice for one
// request.
void PlayerDataSaveSys::Subscribe() {
    SaveState& state = State();
    if (state.subscription) return;
    state.subscription = Delegate<void()>(&PlayerDataSaveSys::LaunchSaveSequence);
    EventsHolderPlayerData::OnPlayerProgressSaveRequest.Subscribe(state.subscription);
}

// Ends with PlayerData constructed whichever way the file turns out. A readable record is used as
// it is; a missing, empty, damaged or unreadable file leads to a new player's progress. Reading
// and parsing are caught apart because their results differ: a file that cannot be read blocks
// saving for this run, while a damaged one is moved away and saving goes on.
void PlayerDataSaveSys::LoadPlayerProgress(PlayerData& scriptObjPlayerData) {
    Subscribe();
    const std::filesystem::path path = ProgressFilePath();
    RemoveStaleTemporaryFiles(path);
    if (engine::Files::Exists(path)) {
        std::optional<EvilPlayerProgressContainer> container;
        bool empty = false;
        bool read = false;
        std::vector<std::uint8_t> bytes;
        try {
            bytes = engine::Files::ReadBytes(path);
            read = true;
        } catch (const std::exception& error) {
            // Not the file's fault: it stays where it is, and no save of this run replaces it.
            engine::Debug::LogError("\t The progress file " + path.string() +
                                    " cannot be read: " + error.what() +
                                    "; it is left in place and this run's progress is not saved");
            // From here on WriteFile throws, so each save attempted in this run is reported as
            // failed.
            State().keepUnreadFile = true;
        }
        if (read) {
            // An empty file is not handed to the parser and not set aside; it stays in place until
            // the next save replaces it.
            empty = bytes.empty();
            try {
                if (!empty) container = PlayerProgressBinaryFormat::Read(bytes);
            } catch (const std::exception& error) {
                engine::Debug::LogError("\t The progress file " + path.string() +
                                        " cannot be read as a progress record: " + error.what() +
                                        "; a new player's progress is used");
                // Moving the damaged file frees its path, as the next save would otherwise
                // overwrite what might still be recovered.
                SetAside(path);
            }
        }
        if (container) {
            scriptObjPlayerData.Construct(*container);
            return;
        }
        if (empty) {
            engine::Debug::Log("-----------------------");
            engine::Debug::Log("\t Caution, loaded file was empty");
            engine::Debug::Log("\t Perhaps user progress data is lost forever! ");
            engine::Debug::Log("-----------------------");
        }
    }
    // Reached whenever no record was obtained, whatever the cause.
    InsertDefalutPlayerData(scriptObjPlayerData);
    engine::Debug::Log(" User progress loaded ");
    engine::Debug::Log(" Couldn't load player data ");
}

// Failure to clean up is only logged, since leftovers are no reason to stop the loading that
// follows.
void PlayerDataSaveSys::RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
    try {
        const int removed = engine::Files::RemoveStaleTemporaries(path);
        if (removed > 0)
            engine::Debug::LogWarning("\t Removed " + std::to_string(removed) +
                                      " temporary progress file(s) left by an interrupted save");
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("\t Temporary progress files could not be removed: ") +
                                  error.what());
    }
}

// Renames the file to the first free number from 1 to 999: with 1 and 2 taken, it becomes number
// 3. Files kept earlier are therefore not overwritten.
void PlayerDataSaveSys::SetAside(const std::filesystem::path& path) {
    for (int number = 1; number < 1000; ++number) {
        std::filesystem::path aside = path;
        aside += std::string(SetAsideSuffix) + std::to_string(number);
        std::error_code error;
        // With an error code passed, the check does not throw; if it fails it returns false, and
        // the rename below then reports any trouble.
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(path, aside, error);
        if (!error) {
            engine::Debug::LogWarning("\t The unreadable progress file is kept as " + aside.string());
        } else {
            engine::Debug::LogError("\t The unreadable progress file could not be set aside: " +
                                    error.message());
        }
        // One rename is tried. If it fails, higher numbers are not attempted.
        return;
    }
    engine::Debug::LogError("\t The unreadable progress file could not be set aside: too many kept already");
}

// Builds the starting record from the session settings. Members not assigned here, such as
// scoreTotal and keysAmount, keep the record's zero values.
EvilPlayerProgressContainer PlayerDataSaveSys::NewPlayerContainer() {
    using S = AccessorGameSessionSettings;
    EvilPlayerProgressContainer container;
    container.Coins = S::PlayerDataInitCoins();
    container.playerCurrentLevel = S::PlayerDataInitCurrentLevel();
    // The setter turns a configured level of 0 or less into 1.
    container.SetPlayerMaxAvailableLevel(S::PlayerDataInitMaxAvailableLevel());
    container.Booster1 = S::PlayerDataInitBoosterRow();
    container.Booster2 = S::PlayerDataInitBoosterCross();
    container.Booster3 = S::PlayerDataInitBoosterMine();
    container.Pistol = S::PlayerDataInitPistol();
    container.Fan = S::PlayerDataInitFan();
    container.Rocket = S::PlayerDataInitRockets();
    container.winStreakCount = S::PlayerDataInitWinStreakCount();
    container.lifeAmount = S::PlayerDataInitLifes();
    container.lifeTimer = S::PlayerDataInitLifeTimer();
    container.infinityLifeTimerTotalSec = S::PlayerDataInitInfinityLifeTimerTotalSec();
    container.music = S::PlayerDataInitMusic();
    container.sounds = S::PlayerDataInitSounds();
    container.terms = S::PlayerDataInitTerms();
    container._adsIsRemoved = S::PlayerDataInitAdsIsRemoved();
    container.dailyAdsChestRewardClaim = S::PlayerDataInitDailyAdsChestRewardClaim();
    container.dailyAdsChestRewardClaimTime = S::PlayerDataInitDailyAdsChestRewardClaimTime();
    // Copies: the player's lists must never be the settings' own.
    container.keyProgress = S::PlayerDataInitKeyProgress();
    container.applicationPaused = S::PlayerDataInitApplicationPaused();
    container.lastPlayedLevelWinStatus = S::LastPlayedLevelWinStatus();
    container.giftTimerClaimStatus = S::GiftTimerClaimStatus();
    container.unlockGiftLevels = S::UnlockGiftInitLevels();
    container.onPlixPlixLevelsPassed = S::onPlixPlixLevelsPassed();
    container.onPlixKelvoQuestionnaire = S::onPlixKelvoQuestionnaire();
    container.shownFirstTime = S::ShownFirstTime();
    container.amountBallsCollected = S::AmountBallsCollected();
    container.levelOfGiftReceived = S::LevelOfGiftReceived();
    return container;
}

// Takes the same way into PlayerData as a loaded file. Construct requests no save, so a new
// player's file is first written after a later change.
void PlayerDataSaveSys::InsertDefalutPlayerData(PlayerData& scriptObjPlayerData) {
    scriptObjPlayerData.Construct(NewPlayerContainer());
}

// Copies the current values through the accessor, so the record stays as it is while hearers go on
// changing the player. The running level's score, moves, stage and goals are not part of it.
EvilPlayerProgressContainer PlayerDataSaveSys::AssemblePlayerProgressContainer() {
    using P = AccessorPlayerData;
    EvilPlayerProgressContainer container;
    container.Coins = P::Coins();
    container.playerCurrentLevel = P::CurrentLevel();
    // The player's real highest level, so that progress survives every start.
    container.SetPlayerMaxAvailableLevel(P::MaxAvailableLevel());
    container.Booster1 = P::BoosterRow();
    container.Booster2 = P::BoosterCross();
    container.Booster3 = P::BoosterMine();
    container.Pistol = P::Pistol();
    container.Fan = P::Fan();
    container.Rocket = P::Rocket();
    container.winStreakCount = P::WinStreakCount();
    container.lifeAmount = P::PlayerLifes();
    container.lifeTimer = P::LifeTimer();
    container.infinityLifeTimerTotalSec = P::InfinityLifeTimer();
    container.music = P::Music();
    container.sounds = P::Sounds();
    container.terms = P::Terms();
    container._adsIsRemoved = P::AdsRemoved();
    container.dailyAdsChestRewardClaim = P::DailyAdsChestRewardClaim();
    // The star list is saved under the record's name keyProgress.
    container.keyProgress = P::StarList();
    container.applicationPaused = P::ApplicationPaused();
    container.lastPlayedLevelWinStatus = P::LastPlayedLevelWinStatus();
    container.giftTimerClaimStatus = P::GiftTimerClaimStatus();
    container.unlockGiftLevels = P::UnlockGiftLevels();
    container.onPlixPlixLevelsPassed = P::OnPlixPlixLevelsPassed();
    container.onPlixKelvoQuestionnaire = P::OnPlixPlixLevelsQuestionnaire();
    container.shownFirstTime = P::ShownFirstTime();
    container.amountBallsCollected = P::AmountBallsCollected();
    container.levelOfGiftReceived = P::LevelOfGiftReceived();
    return container;
}

// Gathers bursts of requests. Of three requests within the delay, the first schedules the routine
// and the other two only set requestToSave; the routine writes once and then schedules one more
// round.
void PlayerDataSaveSys::LaunchSaveSequence() {
    SaveState& state = State();
    if (state.flagSave) {
        state.requestToSave = true;
        return;
    }
    const float delay = AccessorGameSessionSettings::SaveDelay();
    // Set before the launch, because the routine clears it: were it set afterwards, a routine that
    // had already run would leave it set for good.
    state.flagSave = true;
    if (!DelayUtilitiesStatic::LaunchWithCoroutineDelay(Delegate<void()>(&PlayerDataSaveSys::SaveRoutine),
                                                        delay)) {
        // Without this, later requests would only be noted while waiting for a routine that does
        // not come.
        state.flagSave = false;
        ReportSaveFailure("nothing runs the delayed save");
    }
}

// Throws on failure and leaves the reporting to its two callers, which both catch.
void PlayerDataSaveSys::WriteFile(const EvilPlayerProgressContainer& container) {
    if (State().keepUnreadFile)
        throw std::runtime_error("the progress file could not be read at start and is not replaced");
    // The record is turned into bytes before the write is called, so a failure in the conversion
    // does not touch the file.
    engine::Files::WriteFileAtomically(ProgressFilePath(), PlayerProgressBinaryFormat::Write(container));
    Log::LogOut("\t Save succeed ", Log::ColorOk());
}

// Runs one save after the delay. The record is taken before the update event, so what a hearer
// changes is not in this file; its save request finds flagSave still set and leads to another
// round.
void PlayerDataSaveSys::SaveRoutine() {
    SaveState& state = State();
    state.running = true;
    try {
        const EvilPlayerProgressContainer container = AssemblePlayerProgressContainer();
        try {
            EventsHolderPlayerData::PlayerDataUpdate();
        } catch (const std::exception& error) {
            // A failing hearer must not cost the save nor stop the saves after it.
            engine::Debug::LogError(std::string("\t A hearer of the player-data update failed: ") +
                                    error.what());
        }
        WriteFile(container);
    } catch (const std::exception& error) {
        // A failed write is not repeated by itself; the next attempt comes with a further request.
        ReportSaveFailure(error.what());
    }
    state.running = false;
    // Cleared on success and failure alike, and before the relaunch below, which would otherwise
    // only note the request again and schedule nothing.
    state.flagSave = false;
    if (state.requestToSave) {
        state.requestToSave = false;
        LaunchSaveSequence();
    }
}

// Writes a waiting save at once. It leaves flagSave set, so the scheduled routine stays due and
// writes again if the application continues.
void PlayerDataSaveSys::WritePendingSave() {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Looks the state up without creating it: with no runtime or no state there has been no
    // request, and nothing has to be written.
    SaveState* state = runtime != nullptr ? runtime->GetSystem<SaveState>() : nullptr;
    // Nothing waits, or the routine is writing right now.
    if (state == nullptr || !state->flagSave || state->running) return;
    try {
        // The waiting routine still runs when the application goes on: the update event is its part.
        WriteFile(AssemblePlayerProgressContainer());
    } catch (const std::exception& error) {
        ReportSaveFailure(error.what());
    }
}
