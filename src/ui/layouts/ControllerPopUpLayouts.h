#pragma once

// The one follow-up action of the pop-ups, shared by all of them: a control that leads somewhere sets it and
// hides its pop-up; the first pop-up that is then disabled runs it (LaunchActionAfterDisabled) and clears
// it. A later setter call before the launch replaces an earlier one. LastLayout tells a closing pop-up
// whether it is the last one: true takes the pop-up canvas and its dimmed background away with it; false
// (another pop-up follows) keeps both. The state belongs to the run.
class ControllerPopUpLayouts {
public:
    enum class ActionsAfterDisabled {
        None = 0,
        OpenLayoutRetry = 1,
        OpenLayoutBuyLives = 2,
        OpenLayoutBuyBoostersLine = 3,
        OpenLayoutBuyBoostersCross = 4,
        OpenLayoutBuyBoostersMine = 5,
        OpenLayoutWinStreak = 6,
        OpenLayoutPrevious = 7,
        OpenOnlineStore = 8,
        LoadSceneMain = 9,
        LoadSceneGame = 10,
        LevelLose = 11,
    };

    static ActionsAfterDisabled ActionAfterDisabled();
    static bool LastLayout();
    static void SetLastLayoutTrue();
    static void SetLastLayoutFalse();

    // Each sets the action and LastLayout: false for the actions that open another pop-up (1-7), true for
    // the rest.
    static void SetActionOpenLayoutRetry();
    static void SetActionOpenLayoutBuyLives();
    static void SetActionOpenLayoutBuyBoostersLine();
    static void SetActionOpenLayoutBuyBoostersCross();
    static void SetActionOpenLayoutBuyBoostersMine();
    static void SetActionOpenLayoutWinStreak();
    static void SetActionOpenLayoutPrevious();
    static void SetActionOnlineStore();
    static void SetActionLoadSceneMain();
    static void SetActionLoadSceneGame();
    static void SetActionLevelLose();

    // Runs the pending action, if any; in every case (a failing launch included) the action is None and
    // LastLayout true afterwards. Called by each pop-up's disabling handler.
    static void LaunchActionAfterDisabled();

    // The launches, at once.
    static void OpenLayoutRetry();
    static void OpenLayoutBuyLives();
    static void OpenLayoutBuyBoostersLine();
    static void OpenLayoutBuyBoostersCross();
    static void OpenLayoutBuyBoostersMine();
    static void OpenLayoutWinStreak();
    static void OpenLayoutPrevious();
    static void OpenOnlineStore();
    static void LoadSceneMain();
    static void LoadSceneGame();
    // The lost level's pop-up, AccessorGameSessionSettings::LoseEventDuration seconds from now.
    static void LevelLose();

private:
    static void SetAction(ActionsAfterDisabled action);
    static void Launch(ActionsAfterDisabled action);
};
