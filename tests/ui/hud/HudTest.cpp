/*
 * Checks the level HUD on a running level 4: the moves displays, the score bar with its stars, the
 * in-game menu, the exit button and the hiding of the gameplay panel. The tests drive it through
 * the game's own events and button presses, and read back shown objects, labels, animator flags
 * and the touch state. Moves and score live both in the player data and in its buffer, so the
 * helpers here change the two together. Touch state is shared through static calls, which is why
 * several tests first bring it to a known value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "content/HeardEvents.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILabel.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/goals/LevelFourRun.h"
#include "ui/hud/GameMenuContainer.h"
#include "ui/hud/MenuGame.h"
#include "ui/hud/MovesTextOutput.h"
#include "ui/hud/PanelGameSceneMenuButtonMusic.h"
#include "ui/hud/PanelGameplay.h"
#include "ui/hud/PanelGameplayMovesManager.h"
#include "ui/hud/PanelGameplayScores.h"
#include "ui/hud/PanelGameplayStarManager.h"

namespace {

using contenttest::GameRun;
using Touch = TouchSystemPlayableObject;
using uitest::LevelFourRun;

// The events take a difference, not a new value: with 22 moves left, SetMoves(5) sends -17. The
// buffer's difference is worked out after the first event, from the buffer's own count, so both
// end at the same number even if they differed before.
void SetMoves(int moves) {
    EventsHolderPlayerData::ChangeMovesAmount(moves - AccessorPlayerData::MovesRemain());
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged),
                              moves - AccessorPlayerDataBuffer::MovesRemain());
}

// Adds to the score rather than setting it, so calls with 24 and then 1 leave 25 more than before.
// The same amount goes to the player data and to the buffer.
void AddShownScore(int score) {
    EventsHolderPlayerData::ChangeScoreAmount(score);
    QelInvokerMethods::Invoke(PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount),
                              score);
}

// The current level again with these star scores, and the bar told of it as on level-built.
void SetStarScores(PanelGameplayScores& bar, std::vector<std::int64_t> scores) {
    // The record is shared. Assigning through the pointer below replaces its content in place, so
    // other holders of the same record see the new scores too.
    const std::shared_ptr<LevelDataScripObj>& level = LevelStorage::Require().CurrentLevel();
    LevelJsonData data = level->CurrentLevelJsonData();
    // The level's own scores go first, so that the given ones replace them; an empty vector leaves
    // a level without star scores.
    data.gameLevel.key.clear();
    for (std::int64_t score : scores) data.gameLevel.key.push_back({score});
    *level = LevelDataScripObj::Prepare(data, level->LevelFileName(), level->LevelNum(),
                                        ObjectsStorage::RequireCatalogue());
    // The bar has to work out its maximum and star positions again, as the record changed after it
    // was set up.
    bar.Initialization();
}

// Past the level's opening, with taps on as in a level without a tutorial.
void AwaitTapsOn(LevelFourRun& level) {
    level.run.RunSeconds(0.5);
    // Leaving the tutorial is asked for only when the state is Tutorial, so a level that is
    // already past it keeps its state.
    if (Touch::TouchStateCurrent() == Touch::TouchState::Tutorial) Touch::DeactivateStateTutorial();
}

// Gives the star's horizontal position as a share of its parent's width, so the expected values
// hold for any bar size. A star at 25 of 45 points gives about 0.556.
float StarShare(const PanelGameplayScores& bar, int index) {
    PanelGameplayStarManager* star = bar.GetStarFromContainer(index);
    const float width = engine::RectTransform::Of(star->GetTransform().Parent()->GetGameObject()).Size().x;
    return engine::RectTransform::Of(star->GetGameObject()).AnchoredPosition().x / width;
}

struct MovesCase {
    int moves;
    bool green;
};

class MovesColour : public ::testing::TestWithParam<MovesCase> {};

// The counter and the flag variant agree: green from 6 moves on, red below.
TEST_P(MovesColour, BothMovesDisplaysShowTheMovesInTheColourOfTheirThreshold) {
    LevelFourRun level;
    // The flag variant is put together by hand next to the HUD's own counter. Green and red are
    // set as plain, distinct colours, so the outline colour alone tells which side of the
    // threshold was chosen.
    engine::GameObject& flagObject = engine::CreateGameObject("Flag");
    auto& output = flagObject.AddComponent<MovesTextOutput>();
    auto& moveLeft = engine::CreateGameObject("Move Left").AddComponent<engine::UILabel>();
    auto& movesText = engine::CreateGameObject("Moves").AddComponent<engine::UILabel>();
    output._movesTexts = {&movesText};
    output._outlineMoveLeftText = &moveLeft;
    output._outlineMovesText = &movesText;
    output._outlineMoveLeftGreenFlag = engine::Color::Green();
    output._outlineMovestGreenFlag = engine::Color::Green();
    output._outlineMoveLeftRedFlag = engine::Color::Red();
    output._outlineMovesRedFlag = engine::Color::Red();
    output._flag = &flagObject.AddComponent<engine::Image>();
    level.run.harness.RunFrames(1);

    const MovesCase c = GetParam();
    SetMoves(c.moves);
    // The flag follows the player-data update that comes with the delayed save.
    level.run.RunSeconds(0.5);
    auto* manager = engine::FindObjectOfType<PanelGameplayMovesManager>();
    ASSERT_NE(manager, nullptr);
    const bool greenShown = GameRun::IsShown("State Green");
    // One state object has to be shown and the other hidden; checking both catches a change that
    // turns one on without turning the other off.
    EXPECT_EQ(greenShown, c.green);
    EXPECT_EQ(GameRun::IsShown("State Red"), !c.green);
    const auto& amount = *GameRun::Object(c.green ? "State Green" : "State Red")
                              .GetTransform()
                              .Find("Amount")
                              ->GetGameObject()
                              .GetComponent<engine::UILabel>();
    EXPECT_EQ(amount.Text(), std::to_string(c.moves));
    EXPECT_EQ(movesText.Text(), std::to_string(c.moves));
    EXPECT_EQ(moveLeft.OutlineColor(), c.green ? engine::Color::Green() : engine::Color::Red());
}

// 6 and 5 lie on the two sides of the threshold, so a shift by one move fails a case; 22 and 0
// cover the ordinary start and the empty count.
INSTANTIATE_TEST_SUITE_P(Thresholds, MovesColour,
                         ::testing::Values(MovesCase{22, true}, MovesCase{6, true}, MovesCase{5, false},
                                           MovesCase{0, false}));

TEST(ScoreBar, StarsSitAtTheRunningSumsAndLightAsTheTrueScoreReachesThem) {
    LevelFourRun level;
    auto& bar = *engine::FindObjectOfType<PanelGameplayScores>();
    // A star's threshold is the sum of the scores up to it: 10, then 10 + 15 = 25, then 25 + 20 =
    // 45. The last sum is also the bar's maximum, so the third star sits at the very end.
    SetStarScores(bar, {10, 15, 20});
    EXPECT_FLOAT_EQ(bar.MaxScoreInCurrentLevel(), 45.0f);
    EXPECT_NEAR(StarShare(bar, 0), 10.0f / 45.0f, 1e-4f);
    EXPECT_NEAR(StarShare(bar, 1), 25.0f / 45.0f, 1e-4f);
    EXPECT_NEAR(StarShare(bar, 2), 1.0f, 1e-4f);

    // 24 is past 10 but one short of 25, so only the first star lights. One more point reaches 25
    // exactly, which shows that a star lights on reaching its threshold and not just on passing
    // it.
    AddShownScore(24);
    EXPECT_TRUE(bar.GetStarFromContainer(0)->IsLit());
    EXPECT_FALSE(bar.GetStarFromContainer(1)->IsLit());
    AddShownScore(1);
    EXPECT_TRUE(bar.GetStarFromContainer(1)->IsLit());
    EXPECT_FALSE(bar.GetStarFromContainer(2)->IsLit());
    EXPECT_NEAR(engine::FindObjectOfType<PanelGameplayScores>()->ShareOf(25), 25.0f / 45.0f, 1e-4f);
}

TEST(ScoreBar, ALevelWithoutStarScoresNeverDividesByZero) {
    LevelFourRun level;
    auto& bar = *engine::FindObjectOfType<PanelGameplayScores>();
    // Without scores the maximum is a sum of nothing, so a plain division by it would give NaN or
    // infinity.
    SetStarScores(bar, {});
    engine::Image& fill = *GameRun::Object("Bar Fill").GetComponent<engine::Image>();
    // The empty bar must read exactly 0 here. A NaN from 0 / 0 would fail this check, since NaN
    // equals nothing.
    AddShownScore(0);
    EXPECT_EQ(fill.FillAmount(), 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(StarShare(bar, i)));
    // Any points at all count as full when there is no maximum to measure against: the bar fills
    // and even the last star lights.
    AddShownScore(30);
    EXPECT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_TRUE(bar.GetStarFromContainer(2)->IsLit());
}

TEST(InGameMenu, OpensWithTheSettingsButtonAndATapOnTheDimmerClosesIt) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);  // the level-goals pop-up has gone
    AwaitTapsOn(level);
    ASSERT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOn);
    MenuGame& menu = *engine::FindObjectOfType<MenuGame>();

    // The blocks on tapping are counted, so the checks compare with the count at the start instead
    // of relying on zero. One opening must add exactly one block, and closing must take it away
    // again.
    const int blocksBefore = Touch::CounterStatesTappingOff();
    GameRun::Press("Button Settings");
    level.run.RunSeconds(0.5);
    EXPECT_TRUE(menu.MenuOpened());
    EXPECT_TRUE(GameRun::IsShown("Menu Window"));
    EXPECT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOff);
    EXPECT_EQ(Touch::CounterStatesTappingOff(), blocksBefore + 1);

    GameRun::Press("Panels Dimmer");
    EXPECT_FALSE(menu.MenuOpened());
    // Taps come back only once the dimmer has finished hiding.
    EXPECT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOff);
    // This wait lets the dimmer finish hiding; the block is released at the end of that and not by
    // the press itself.
    level.run.RunSeconds(0.5);
    EXPECT_EQ(Touch::CounterStatesTappingOff(), blocksBefore);
    EXPECT_FALSE(GameRun::IsShown("Menu Window"));
    EXPECT_FALSE(GameRun::IsShown("Panels Dimmer"));

    // A second press of the settings button closes it as well.
    GameRun::Press("Button Settings");
    // The menu has to be fully open before the second press, which then goes down the closing
    // path.
    level.run.RunSeconds(0.5);
    GameRun::Press("Button Settings");
    level.run.RunSeconds(0.5);
    EXPECT_FALSE(menu.MenuOpened());
    EXPECT_EQ(Touch::CounterStatesTappingOff(), blocksBefore);
}

TEST(InGameMenu, StaysShutWhileTapsAreOffAndTheWinClosesIt) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);
    MenuGame& menu = *engine::FindObjectOfType<MenuGame>();
    // With taps off the press must be ignored. Taps are then turned on again so that the same
    // press, now accepted, shows that the touch state was what held the menu shut.
    Touch::ActivateStateTappingOff();
    GameRun::Press("Button Settings");
    EXPECT_FALSE(menu.MenuOpened());
    Touch::ActivateStateTappingOn();

    GameRun::Press("Button Settings");
    ASSERT_TRUE(menu.MenuOpened());
    // The win has to close the menu within the event itself, as no time runs before the check.
    EventsHolderPanels::ShowWinEvent();
    EXPECT_FALSE(menu.MenuOpened());
}

TEST(InGameMenu, TheMusicSwitchShowsTheSavedSettingAndSavesOnlyChanges) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);
    // Music is turned off before the listener is attached, so this change is not among the heard
    // events.
    EventsHolderPlayerData::ChangeMusicVolume(false);
    contenttest::HeardEvents heard;
    heard.Listen(EventsHolderPlayerData::OnChangeMusicVolume, "Music");
    GameRun::Press("Button Settings");
    level.run.RunSeconds(0.3);
    auto& music = *engine::FindObjectOfType<PanelGameSceneMenuButtonMusic>();
    engine::Toggle& toggle = *music.GetGameObject().GetComponentInChildren<engine::Toggle>();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(GameRun::IsShown("Off"));
    // Opening the menu sets the toggle from the saved value. That must not raise the change event,
    // or merely looking at the menu would save the setting again.
    EXPECT_TRUE(heard.names.empty());

    toggle.SetIsOn(true);
    // Turning the toggle on is a real change and must be heard once, with the value true written
    // as 1.
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Music 1"}));
    EXPECT_TRUE(AccessorPlayerData::Music());
}

TEST(ExitButton, DoesNothingWithoutMovesAndOtherwiseShowsTheExitMenuWithTapsOff) {
    LevelFourRun level;
    level.run.RunSeconds(3.0);
    AwaitTapsOn(level);
    GameMenuContainer& container = GameMenuContainer::Require();
    // At zero moves the press must leave everything alone: the exit menu stays hidden and taps
    // stay on. If taps went off here, there would be no menu on screen to turn them back on.
    SetMoves(0);
    container.PressedOnButtonExitLevelButton();
    EXPECT_FALSE(container.ExitMenuObject()->ActiveSelf());
    EXPECT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOn);

    SetMoves(3);
    container.PressedOnButtonExitLevelButton();
    EXPECT_TRUE(container.ExitMenuObject()->ActiveSelf());
    EXPECT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOff);
}

TEST(GamePanel, HidesWhileAPowerUpIsAimedAndShowsOnLaunch) {
    LevelFourRun level;
    // Hiding is judged by the animator's parameter, not by the panel's position. No time runs
    // between the events and the checks, so the parameter has to change within the event call.
    engine::Animator& animator = *GameRun::Object("Panel Gameplay").GetComponent<engine::Animator>();
    EXPECT_FALSE(animator.GetBool(PanelGameplay::HideParameter));
    EventsHolderPanels::ShowPowerUpHelperRockets();
    EXPECT_TRUE(animator.GetBool(PanelGameplay::HideParameter));
    EventsHolderPanels::LaunchPowerUp();
    EXPECT_FALSE(animator.GetBool(PanelGameplay::HideParameter));
}

}  // namespace
