/*
 * Decides which of two views is open and runs the steps that go with each opening. Initialize
 * subscribes the handlers and then raises the launch event, whose handler picks the first view;
 * later openings go through a remembered action that CheckAction consumes. Both paths meet in
 * InitializationSceneMain and InitializationSceneGame. A few flags carry the state between events:
 * whether the launch is running, whether a level is awaited, whether it failed and whether a life
 * was taken.
 */
#include "app/startup/ProjectSceneManager.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "app/audio/AudioManager.h"
#include "app/lives/LivesManager.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "app/startup/DirectLevelLaunch.h"
#include "app/startup/StorageDriver.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/runtime/Debug.h"
#include "level/EventsHolderLevel.h"
#include "level/LevelData.h"
#include "level/LevelStorage.h"
#include "tools/OnPlixPlixSimulation.h"
#include "ui/canvases/StoragesCanvas.h"

namespace {

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ProjectSceneManager::Start() {
    StorageDriver::CallWhenOrIfReady({this, &ProjectSceneManager::Initialize});
}

void ProjectSceneManager::Initialize() {
    // The waiting list runs an action once, but a second Start (a re-enabled copy) must not subscribe twice.
    if (_initialized) return;
    _initialized = true;
    // All handlers are subscribed before StartApplication, because that call raises the launch
    // event and would otherwise find no LaunchApplication to answer it.
    EventsHolderCommon::OnLaunchApplication.Subscribe(this, &ProjectSceneManager::LaunchApplication);
    SceneSwitcherEventHolder::OnLoadSceneMain.Subscribe(this, &ProjectSceneManager::LoadSceneMain);
    SceneSwitcherEventHolder::OnLoadSceneGame.Subscribe(this, &ProjectSceneManager::LoadSceneGame);
    SceneSwitcherEventHolder::OnOpenScene.Subscribe(this, &ProjectSceneManager::CheckAction);
    EventsHolderCommon::OnCheckIfNeedToLaunchRoundFirst.Subscribe(
        this, &ProjectSceneManager::CheckIfNeedToLaunchRoundFirst);
    EventsHolderLevel::OnLevelLoadFailed.Subscribe(this, &ProjectSceneManager::LevelLoadFailed);
    StartApplication();
    engine::Debug::Log("  ----------------------------------->InitializationSceneMain ");
}

// The launch event comes last: its handler may open a view at once, which takes lives and opens
// pop-ups, so the screens, lives and audio must be initialised by then.
void ProjectSceneManager::StartApplication() {
    StoragesCanvas::Require().Initialize();
    LivesManager::Require().Initialize();
    AudioManager::Require().Initialize();
    EventsHolderCommon::LaunchApplication();
}

void ProjectSceneManager::LaunchApplication() {
    // While this is set, a due win-streak pop-up opens directly instead of waiting for the level
    // number.
    _applicationWasStarted = true;
    // Cleared however the launch ends, so a failing step never leaves the flag set for later openings.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_applicationWasStarted};
    const bool terms = AccessorPlayerData::Terms();
    engine::Debug::Log("  ----------------------------------->LaunchApplication = " + TrueOrFalse(terms));
    // Take clears the request, so a level that cannot be loaded is tried once and the launch then
    // goes on to the terms check.
    if (const std::optional<int> levelNum = DirectLevelLaunch::Take()) {
        if (LaunchLevelDirectly(*levelNum)) return;
    }
    if (terms) {
        engine::Debug::Log("  ----------------------------------->Terms = true " + TrueOrFalse(terms));
        EventsHolderCommon::HideSplashScreen();
        CheckIfNeedToLaunchRoundFirst();
    } else {
        engine::Debug::Log("  ----------------------------------->Terms = false " + TrueOrFalse(terms));
        // The first-round check runs later on this path, after the flag has been reset, so a due
        // win-streak pop-up then waits for the level number.
        EventsHolderPopUpLayouts::OpenLayoutTerms();
    }
}

// The order of the tests matters: the passed-levels flag wins over the level number. Without it, a
// highest level of 7 opens the main view, and only a highest level of 1 goes straight into play.
void ProjectSceneManager::CheckIfNeedToLaunchRoundFirst() {
    if (AccessorPlayerData::OnPlixPlixLevelsPassed()) {
        InitializationSceneMain();
        OnPlixPlixSimulation::Require().EnableContent();
        return;
    }
    if (AccessorPlayerData::MaxAvailableLevel() != 1) {
        InitializationSceneMain();
        return;
    }
    // A level 1 that cannot be loaded leaves the player in the main view, with the life untouched.
    if (!LevelData::Require().LoadInspectLevel(1)) {
        engine::Debug::LogError("\t Level 1 could not be loaded; the main view opens");
        InitializationSceneMain();
        return;
    }
    OpenLevelOnTheGameView();
}

// Loads the level before touching the splash or the views, so a false result leaves the screen as
// it was for the usual start.
bool ProjectSceneManager::LaunchLevelDirectly(int levelNum) {
    if (!LevelData::Require().LoadInspectLevel(levelNum)) {
        engine::Debug::LogError("\t Level " + std::to_string(levelNum) +
                                " cannot be launched directly; the game starts as usual");
        return false;
    }
    engine::Debug::Log("  ----------------------------------->Launching level " + std::to_string(levelNum));
    EventsHolderCommon::HideSplashScreen();
    OpenLevelOnTheGameView();
    // Also true when the game view fell back to the main view: a view has been chosen by now, and
    // the usual checks must not open another.
    return true;
}

void ProjectSceneManager::OpenLevelOnTheGameView() {
    InitializationSceneGame();
    // The flag is cleared and possibly set again inside the call above, so it can only be tested
    // after it.
    if (!_levelLoadFailed) EventsHolderPopUpLayouts::OpenLayoutLevelGoals();
}

void ProjectSceneManager::InitializationSceneMain() {
    RequireGameScene().SetActive(false);
    // The main menu's level label shows its first number while the view opens, and announces it then: a
    // pop-up that waits for the number must be listening before.
    const bool waitForLevelNumber = WinStreakPopUpIsDue() && !_applicationWasStarted;
    // Exactly one of the two calls runs: this one arms the wait before the view's event, the other
    // opens a pop-up during launch, once the view is open, or finds nothing due.
    if (waitForLevelNumber) CheckIfNeedToShowWinStreakPopUpInFirstTime();
    SceneSwitcherEventHolder::InitializedSceneMain();
    if (!waitForLevelNumber) CheckIfNeedToShowWinStreakPopUpInFirstTime();
    CheckIfNeedToShowOpenGiftTimeLayout();
}

// Tests equality, not a minimum: with a permission level of 10 the pop-up is due at a highest
// level of 10, but not at 9 or 11.
bool ProjectSceneManager::WinStreakPopUpIsDue() {
    return AccessorGameSessionSettings::WinStreakLevelPermission() == AccessorPlayerData::MaxAvailableLevel();
}

// Needs an inspected level to be set beforehand, since its number is read below.
void ProjectSceneManager::InitializationSceneGame() {
    _levelLoadFailed = false;
    RequireGameScene().SetActive(true);
    // Infinite lives take nothing, and then a failed level has nothing to give back.
    const int livesBefore = AccessorPlayerData::PlayerLifes();
    EventsHolderLivesManager::TakeLife();
    // Compares the counts instead of assuming a loss: 5 to 4 gives true, 5 to 5 gives false and
    // nothing to return later.
    _lifeTaken = AccessorPlayerData::PlayerLifes() < livesBefore;
    SceneSwitcherEventHolder::InitializedSceneGame();
    const int levelNum = LevelStorage::Require().InspectedLevel()->LevelNum();
    // Level loading answers within the raise; only a failure heard meanwhile belongs to this opening.
    _awaitingLevel = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_awaitingLevel};
    EventsHolderCommon::PrepareLevelToLaunch(levelNum);
}

void ProjectSceneManager::CheckAction() {
    const Actions action = _action;
    // Cleared before the view opens, so a repeated event opens nothing twice and a request made
    // during the opening is kept for the next event.
    _action = Actions::None;
    switch (action) {
        case Actions::OpenedSceneGame:
            InitializationSceneGame();
            break;
        case Actions::OpenedSceneMain:
            InitializationSceneMain();
            break;
        case Actions::None:
            break;
    }
}

// During launch the pop-up opens at once; otherwise the blocker goes up and stays until the level
// number is announced.
void ProjectSceneManager::CheckIfNeedToShowWinStreakPopUpInFirstTime() {
    if (!WinStreakPopUpIsDue()) return;
    if (_applicationWasStarted) {
        EventsHolderPopUpLayouts::OpenLayoutWinStreak();
        return;
    }
    EventsHolderBlocker::ActivateBlocker();
    SubscribeToEventsForWinStreakPopUp();
}

void ProjectSceneManager::SubscribeToEventsForWinStreakPopUp() {
    // One pending pop-up at a time: a second main-view opening before the level number shows adds nothing.
    if (_winStreakPending) return;
    _winStreakPending = true;
    EventsHolderMainMenu::OnUpdatedLevelNumber.Subscribe(this, &ProjectSceneManager::OpenLayoutWinStreak);
    EventsHolderMainMenu::OnUpdatedLevelNumber.Subscribe(
        this, &ProjectSceneManager::UnsubscribeFromEventsForWinStreakPopUp);
}

void ProjectSceneManager::OpenLayoutWinStreak() {
    EventsHolderPopUpLayouts::OpenLayoutWinStreak();
}

// Answers the same event as OpenLayoutWinStreak and makes that pop-up a one-time affair: it lifts
// the blocker, drops both handlers and resets the pending flag, so a later opening can arm the
// wait again.
void ProjectSceneManager::UnsubscribeFromEventsForWinStreakPopUp() {
    EventsHolderBlocker::DeactivateBlocker();
    EventsHolderMainMenu::OnUpdatedLevelNumber.Unsubscribe(this, &ProjectSceneManager::OpenLayoutWinStreak);
    EventsHolderMainMenu::OnUpdatedLevelNumber.Unsubscribe(
        this, &ProjectSceneManager::UnsubscribeFromEventsForWinStreakPopUp);
    _winStreakPending = false;
}

// Runs at each main-view opening, but passes only while the highest level equals the gift level
// and the gift is unclaimed: with a gift level of 8, a player at 9 no longer gets it.
void ProjectSceneManager::CheckIfNeedToShowOpenGiftTimeLayout() {
    if (AccessorGameSessionSettings::GiftTimerLevel() != AccessorPlayerData::MaxAvailableLevel()) return;
    if (AccessorPlayerData::GiftTimerClaimStatus()) return;
    EventsHolderCommon::GiftTimerTaken(true);
    EventsHolderPopUpLayouts::OpenLayoutGiftTime();
}

engine::GameObject& ProjectSceneManager::RequireGameScene() const {
    engine::GameObject* gameScene = _gameScene.Get();
    if (gameScene == nullptr) {
        throw std::logic_error("ProjectSceneManager on \"" + GetGameObject().Name() +
                               "\" has no game-view object");
    }
    return *gameScene;
}

void ProjectSceneManager::LevelLoadFailed(int levelNum) {
    // Failures heard outside a game-view opening are ignored. Clearing the flag next keeps a
    // second failure in the same opening from returning another life.
    if (!_awaitingLevel) return;
    _awaitingLevel = false;
    _levelLoadFailed = true;
    engine::Debug::LogError("\t Level " + std::to_string(levelNum) +
                            " could not be loaded; the life is given back and the main view opens");
    if (_lifeTaken) EventsHolderLivesManager::ReturnLife();
    _lifeTaken = false;
    // Runs inside the raise made by InitializationSceneGame, so the main view is already open when
    // that method returns. A life count that went from 5 to 4 has been handed its life back before
    // this point.
    InitializationSceneMain();
}
