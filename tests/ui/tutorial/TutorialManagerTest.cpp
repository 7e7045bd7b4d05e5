/*
 * Exercises TutorialManager and DataTutorialInitialization by enabling them on scene objects and
 * raising tutorial events, then checks the resulting step, the touch state and the events raised.
 * A test launches a level first, because the level number helps decide what an opening does. The
 * step and the touch state are reached through static calls and belong to no single object, so
 * tests set or check them explicitly around an opening. HeardEvents keeps the raised names in
 * order, which lets one comparison cover both which events came and when.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/HeardEvents.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderTutorial.h"
#include "core/events/RaiseOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/TutorialManager.h"
#include "ui/tutorial/DataTutorialInitialization.h"

namespace {

using contenttest::HeardEvents;
using level_test::FieldRun;
using Step = TutorialStateType;
using Touch = TouchSystemPlayableObject;
using State = Touch::TouchState;

// What the tutorial raises towards its steps and the menu button.
void ListenToTheTutorial(HeardEvents& heard) {
    using T = EventsHolderTutorial;
    // An event without an argument is noted by its name alone; one with an argument has the value
    // appended, as in "GetBoosterFromScene 0.560000".
    heard.Listen(T::OnDisableButtonSetting, "DisableButtonSetting");
    heard.Listen(T::OnEnableButtonSetting, "EnableButtonSetting");
    heard.Listen(T::OnDefineTutorialBallTarget, "DefineTutorialBallTarget");
    heard.Listen(T::OnEnabledTutorialStepOne, "EnabledTutorialStepOne");
    heard.Listen(T::OnEnabledTutorialLeveOneSecondStage, "EnabledTutorialLeveOneSecondStage");
    heard.Listen(T::OnGetBoosterFromScene, "GetBoosterFromScene");
}

// A built level of that number without balls.
void LaunchLevel(FieldRun& run, int levelNum) {
    // The number is passed beside the level text, so the same content serves for whichever level a
    // test asks for.
    run.Launch(level_test::LevelText(level_test::TwoStages(
                   R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],)"
                   R"( "goal": [{"objectToCollectID": "red", "amountToCollect": 10}])")),
               levelNum);
}

// The manager alone is the only tutorial component, so enabling it is one opening of the tutorial.
TutorialManager& OpenTutorial() {
    // The component is enabled as it is added, so the opening is already over when this returns.
    // Listeners and a starting step must be in place before the call.
    return engine::CreateGameObject("Layout Tutorial").AddComponent<TutorialManager>();
}

// Walks the step table one opening at a time. Level 1 needs three openings, None to StepOne to
// StepTwo to End, while levels 2 and 3 reach End on their second.
TEST(TutorialManager, EachOpeningMovesTheStateByTheLevelAndTheStep) {
    struct Row {
        Step state;
        int level;
        Step next;
        std::vector<std::string> raised;
    };
    // Level 9 behaves like level 1 when starting from None, so the first step does not depend on
    // the level there. Rows with an empty list check that an opening with no step to take raises
    // none of the watched events and keeps its state.
    const std::vector<Row> rows = {
        {Step::None, 1, Step::StepOne, {"DisableButtonSetting", "DefineTutorialBallTarget"}},
        {Step::None, 9, Step::StepOne, {"DisableButtonSetting", "DefineTutorialBallTarget"}},
        {Step::StepOne, 1, Step::StepTwo, {"EnabledTutorialStepOne"}},
        {Step::StepOne, 2, Step::End, {"GetBoosterFromScene 0.560000"}},
        {Step::StepOne, 3, Step::End, {"GetBoosterFromScene 0.560000"}},
        {Step::StepOne, 4, Step::StepOne, {}},
        {Step::StepTwo, 1, Step::End, {"EnabledTutorialLeveOneSecondStage"}},
        {Step::StepTwo, 3, Step::StepTwo, {}},
        {Step::End, 1, Step::End, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "state " << static_cast<int>(row.state) << ", level " << row.level);
        // A new run for each row keeps one row's scene and components out of the next.
        FieldRun run;
        LaunchLevel(run, row.level);
        // Set after the launch and before the opening, so the manager starts from the row's step
        // whatever the launch left behind.
        TutorialManager::SetTutorialState(row.state);
        HeardEvents heard;
        ListenToTheTutorial(heard);
        OpenTutorial();
        EXPECT_EQ(TutorialManager::TutorialState(), row.next);
        EXPECT_EQ(heard.names, row.raised);
        // Only an opening that starts from None puts touches into the Tutorial state; in the other
        // rows the touch state has to be something else.
        EXPECT_EQ(Touch::TouchStateCurrent() == State::Tutorial, row.state == Step::None);
    }
}

// ActiveTutorial raised while the manager stays enabled counts as another opening: on level 1 the
// step goes from StepOne to StepTwo without switching the object off and on.
TEST(TutorialManager, AStageChangeWhileOpenAdvancesAtOnce) {
    FieldRun run;
    LaunchLevel(run, 1);
    OpenTutorial();
    ASSERT_EQ(TutorialManager::TutorialState(), Step::StepOne);
    EventsHolderTutorial::ActiveTutorial();
    EXPECT_EQ(TutorialManager::TutorialState(), Step::StepTwo);
}

// Level 2 takes two openings to finish. Closing after the first keeps StepOne and the Tutorial
// touch state, so the tutorial can go on; closing at End resets the step to None and gives tapping
// back.
TEST(TutorialManager, ClosingEndsTheTutorialOnlyAfterItsLastStep) {
    FieldRun run;
    LaunchLevel(run, 2);
    TutorialManager& opened = OpenTutorial();
    ASSERT_EQ(Touch::TouchStateCurrent(), State::Tutorial);
    // Listening starts after the first opening, so the final list holds just the second opening's
    // event followed by the last closing's.
    HeardEvents heard;
    ListenToTheTutorial(heard);
    opened.GetGameObject().SetActive(false);
    EXPECT_EQ(TutorialManager::TutorialState(), Step::StepOne);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);

    opened.GetGameObject().SetActive(true);
    ASSERT_EQ(TutorialManager::TutorialState(), Step::End);
    opened.GetGameObject().SetActive(false);
    EXPECT_EQ(TutorialManager::TutorialState(), Step::None);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::TappingOn);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"GetBoosterFromScene 0.560000", "EnableButtonSetting"}));
}

// Three managers sit on the layout and its children, and switching the layout on wakes them
// together. OnActiveTutorial must still be raised once, not three times.
TEST(TutorialManager, OnlyTheLastTutorialComponentToWakeReportsTheOpening) {
    FieldRun run;
    LaunchLevel(run, 1);
    engine::GameObject& layout = engine::CreateGameObject("Layout Tutorial");
    // Kept inactive while the managers are added, so that none of them wakes before the whole
    // layout is switched on.
    layout.SetActive(false);
    layout.AddComponent<TutorialManager>();
    engine::CreateGameObject("Hand", &layout.GetTransform()).AddComponent<TutorialManager>();
    engine::CreateGameObject("Panel", &layout.GetTransform()).AddComponent<TutorialManager>();
    int openings = 0;
    Delegate<void()> counter{[&openings] { ++openings; }};
    EventsHolderTutorial::OnActiveTutorial.Subscribe(counter);
    layout.SetActive(true);
    EXPECT_EQ(openings, 1);

    // A child switched off and on alone (the layout stays open) is no new opening.
    engine::GameObject& hand = layout.GetTransform().GetChild(0).GetGameObject();
    hand.SetActive(false);
    hand.SetActive(true);
    // The counter refers to a local variable while the event is static, so it has to leave the
    // event before the test returns.
    EventsHolderTutorial::OnActiveTutorial.UnsubscribeAll(counter);
    EXPECT_EQ(openings, 1);
}

TEST(TutorialBegin, OpensTheLayoutsOfTheLevelWhenTheGoalsHaveBeenShown) {
    struct Row {
        int level;
        std::vector<std::string> raised;
        State touch;
    };
    // Levels 1 and 3 open the plain layout and block tapping, level 4 opens the one with icons and
    // leaves tapping on, and level 5 opens neither.
    const std::vector<Row> rows = {
        {1, {"OpenLayoutTutorial"}, State::TappingOff},
        {3, {"OpenLayoutTutorial"}, State::TappingOff},
        {4, {"OpenLayoutTutorialWithIcons"}, State::TappingOn},
        {5, {}, State::TappingOn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level);
        FieldRun run;
        LaunchLevel(run, row.level);
        engine::CreateGameObject("Data Tutorial Initialization").AddComponent<DataTutorialInitialization>();
        // A known starting state: TappingOff afterwards proves a change, and TappingOn proves that
        // touches were left alone.
        Touch::ActivateStateTappingOn();
        HeardEvents heard;
        heard.Listen(EventsHolderAdditionalLayouts::OnOpenLayoutTutorial, "OpenLayoutTutorial");
        heard.Listen(EventsHolderAdditionalLayouts::OnOpenLayoutTutorialWithIcons,
                     "OpenLayoutTutorialWithIcons");
        EventsHolderTutorial::CheckIfNeedBeginTutorial();
        EXPECT_EQ(heard.names, row.raised);
        EXPECT_EQ(Touch::TouchStateCurrent(), row.touch);
    }
}

}  // namespace
