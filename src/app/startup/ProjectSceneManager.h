#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The start-up sequence of the scene "Main" and the switching between its two views: the main view (the
// main menu) and the game view (the playing field under one object, with the in-game panels).
//
// Start-up, once the storage driver is ready: the screens, lives and audio are initialised and the launch
// event raised; with the terms accepted the splash hides and the first-round check decides the first view,
// otherwise the terms pop-up opens and runs that check when it closes. Afterwards views switch only behind
// the fader: a request is remembered here and opened at the fader clip's open-scene event. Opening the game
// view takes a life and asks for the inspected level; when that level cannot be loaded the life is given
// back and the player returns to the main view. A developer's direct launch (DirectLevelLaunch) replaces the
// terms and first-round checks with the requested level.
class ProjectSceneManager final : public Singleton<ProjectSceneManager> {
public:
    enum class Actions { None = 0, OpenedSceneMain = 1, OpenedSceneGame = 2 };

    ProjectSceneManager() = default;
    explicit ProjectSceneManager(engine::Ref<engine::GameObject> gameScene)
        : _gameScene(std::move(gameScene)) {}

    // Hands Initialize to the storage driver's waiting list.
    void Start() override;

    void Initialize();
    void StartApplication();
    // The launch event's handler.
    void LaunchApplication();
    // The first-round check: the questionnaire over the main view, the main view, or level 1 at once.
    void CheckIfNeedToLaunchRoundFirst();
    void InitializationSceneMain();
    void InitializationSceneGame();
    // The view requests' handlers.
    void LoadSceneMain() { _action = Actions::OpenedSceneMain; }
    void LoadSceneGame() { _action = Actions::OpenedSceneGame; }
    // The fader's open-scene event: opens the requested view, if any.
    void CheckAction();

    void CheckIfNeedToShowWinStreakPopUpInFirstTime();
    void SubscribeToEventsForWinStreakPopUp();
    void OpenLayoutWinStreak();
    void UnsubscribeFromEventsForWinStreakPopUp();
    void CheckIfNeedToShowOpenGiftTimeLayout();

    // The game-view object; the game camera fits itself to it.
    engine::GameObject* GetGameScene() const { return _gameScene.Get(); }
    // True only while the launch handler runs.
    bool ApplicationWasStarted() const { return _applicationWasStarted; }
    Actions Action() const { return _action; }

private:
    engine::GameObject& RequireGameScene() const;
    // The highest available level is the one from which won levels count for the win streak.
    static bool WinStreakPopUpIsDue();
    // The developer's direct launch (DirectLevelLaunch): false, with the error logged, when the level cannot
    // be loaded.
    bool LaunchLevelDirectly(int levelNum);
    // The game view at once, without the fader, then the level goals unless the level failed to load.
    void OpenLevelOnTheGameView();
    // Level loading's failure: the life comes back and the player returns to the main view.
    void LevelLoadFailed(int levelNum);

    engine::Ref<engine::GameObject> _gameScene;
    bool _applicationWasStarted = false;
    Actions _action = Actions::None;
    bool _initialized = false;
    bool _winStreakPending = false;
    // True while a game-view opening waits for its level to load.
    bool _awaitingLevel = false;
    // Set when the level asked for by the last game-view opening could not be loaded.
    bool _levelLoadFailed = false;
    // Whether the last game-view opening took a life.
    bool _lifeTaken = false;
};
