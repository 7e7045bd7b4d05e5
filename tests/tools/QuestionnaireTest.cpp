/*
 * Works the questionnaire screen through its own buttons and checks when it shows, which answers a
 * submission needs and what the submission changes. Build sets the player's two flags and then
 * activates the screen, so that its start-up code meets them; the other helpers find buttons by
 * object name and press them. A submission is observed in three places: the recorded event, the
 * player data and the form's activity, which ends only after the closing clip has played.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProgressRun.h"
#include "app/player/AccessorPlayerData.h"
#include "content/screens/Screens.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "tools/OnPlixKelvoObjecsActivatedtSimulation.h"
#include "tools/OnPlixPlixSimulation.h"
#include "tools/OnPlixSimulationSubmit.h"

namespace {

// The questionnaire screen as content builds it, for a player with the given flags.
struct Questionnaire : testing::Test {
    // Needs to run before any other helper, since it fills the pointers they use. The flags are
    // set before the screen is built, and a test may build again with other flags once it has
    // destroyed the previous screen.
    void Build(bool levelsPassed = false, bool submitted = false) {
        run.ConstructPlayer();
        EventsHolderPlayerData::OnPlixPlixPassedLevel(levelsPassed);
        EventsHolderPlayerData::OnPlixPlixLevelsQuestionnaire(submitted);
        // Setting the submitted flag above may itself reach the recorder; clearing it here makes
        // the tests count later submissions only.
        submittedEvents.calls.clear();
        engine::GameObject& parent = engine::CreateGameObject("Screens");
        // Under an inactive parent the new screen stays asleep until everything is looked up;
        // activating the parent then starts it as a whole.
        parent.SetActive(false);
        screen = &content::BuildOnPlixPlixSimulation(parent.GetTransform());
        form = screen->QuestionnaireContentObject();
        submit = form->GetComponent<OnPlixSimulationSubmit>();
        parent.SetActive(true);
        run.harness.RunFrames(1);
    }

    // Questions count from 1 and the answer is the wording in the object's name: (2, "No") leads
    // to "Question 2" and below it to "Answer No". Both objects must exist, as the results are
    // used unchecked.
    engine::Button& AnswerButton(int question, const std::string& answer) {
        engine::Transform* button =
            form->GetTransform().Find("Question " + std::to_string(question))->Find("Answer " + answer);
        return *button->GetGameObject().GetComponent<engine::Button>();
    }
    void Answer(int question, const std::string& answer) { AnswerButton(question, answer).Press(); }
    void PressSubmit() {
        form->GetTransform().Find("Button Submit")->GetGameObject().GetComponent<engine::Button>()->Press();
    }
    // Takes the parents into account: an object that is active itself but lies below a hidden one
    // does not show.
    bool Shows(engine::GameObject* object) const { return object->ActiveInHierarchy(); }

    // Declared ahead of the recorder, so the run exists before the recorder attaches and is still
    // there when the recorder goes.
    apptest::ProgressRun run;
    apptest::EventRecorder<bool> submittedEvents{EventsHolderPlayerData::OnOnPlixPlixLevelsQuestionnaire};
    OnPlixPlixSimulation* screen = nullptr;
    engine::GameObject* form = nullptr;
    OnPlixSimulationSubmit* submit = nullptr;
};

TEST_F(Questionnaire, StaysHiddenAtStartUntilTheLevelsArePassed) {
    Build();
    EXPECT_FALSE(Shows(screen->EnableContentObject()));
    EXPECT_FALSE(Shows(form));
    // Build left the levels-passed flag false, so the last check shows that EnableContent raises
    // it too.
    screen->EnableContent();
    EXPECT_TRUE(Shows(screen->EnableContentObject()));
    EXPECT_TRUE(Shows(form));
    EXPECT_TRUE(AccessorPlayerData::OnPlixPlixLevelsPassed());
}

TEST_F(Questionnaire, ShowsAtStartWithTheFormUntilItHasBeenSubmitted) {
    struct Case {
        bool submitted;
        bool formShown;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.submitted);
        Build(true, c.submitted);
        EXPECT_TRUE(Shows(screen->EnableContentObject()));
        EXPECT_EQ(Shows(form), c.formShown);
        // A second run of EnableContent (the first-round check) only repeats the activations.
        screen->EnableContent();
        EXPECT_TRUE(Shows(screen->EnableContentObject()));
        EXPECT_EQ(Shows(form), c.formShown);
        // The frame lets the destruction take effect before the next case builds its own screen in
        // the same run.
        engine::Destroy(screen->GetGameObject());
        run.harness.RunFrames(1);
    }
}

TEST_F(Questionnaire, SubmitNeedsTheFirstThreeAnswers) {
    // Each list lacks one of the first three questions or more: all of them, then 3, then 2, then
    // 1. An answer to question 4 does not make up for a missing one.
    const std::vector<std::vector<std::pair<int, std::string>>> incomplete = {
        {},
        {{1, "Yes"}, {2, "Yes"}, {4, "Yes"}},
        {{1, "No"}, {3, "Partly"}, {4, "Maybe"}},
        {{2, "Rather no"}, {3, "No"}},
    };
    for (const auto& answers : incomplete) {
        Build(true);
        for (const auto& [question, answer] : answers) Answer(question, answer);
        PressSubmit();
        // Pressed twice to show that a refused press does not open the way for the next. The half
        // second is long enough for a closing form to vanish, as the submitting test below shows.
        PressSubmit();
        run.harness.RunSeconds(0.5);
        EXPECT_TRUE(Shows(form));
        EXPECT_EQ(submittedEvents.Count(), 0);
        engine::Destroy(screen->GetGameObject());
        run.harness.RunFrames(1);
    }
}

TEST_F(Questionnaire, SubmittingClosesTheFormAndRaisesTheSubmittedFlag) {
    Build(true);
    Answer(1, "Yes");
    Answer(2, "Rather yes");
    Answer(3, "Partly");
    PressSubmit();
    // Must stop the test on failure, because the next line reads calls[0].
    ASSERT_EQ(submittedEvents.Count(), 1);
    EXPECT_TRUE(std::get<0>(submittedEvents.calls[0]));
    EXPECT_TRUE(AccessorPlayerData::OnPlixPlixLevelsQuestionnaire());
    EXPECT_TRUE(Shows(form));  // until its closing clip ends
    run.harness.RunSeconds(0.5);
    EXPECT_FALSE(Shows(form));
    EXPECT_TRUE(Shows(screen->EnableContentObject()));
    // Question 4 was left out, and the submission went through without it.
    EXPECT_EQ(submit->Answer4(), Answer4::None);
}

TEST_F(Questionnaire, LastChoiceOfAQuestionCountsAndOnlyItsMarkShows) {
    Build(true);
    Answer(2, "Yes");
    Answer(2, "No");
    EXPECT_EQ(submit->Answer2(), Answer2::No);
    const auto* selection = form->GetTransform()
                                .Find("Question 2")
                                ->GetGameObject()
                                .GetComponent<OnPlixKelvoObjecsActivatedtSimulation>();
    std::vector<std::string> shown;
    for (const auto& mark : selection->VariantSelectedObjects()) {
        // Each mark lies directly below its answer, so the parent's name tells which answer is
        // marked. Comparing the whole list fails for a mark left on "Yes" as well as for no mark
        // at all.
        if (mark.Get()->ActiveSelf())
            shown.push_back(mark.Get()->GetTransform().Parent()->GetGameObject().Name());
    }
    EXPECT_EQ(shown, std::vector<std::string>{"Answer No"});
}

TEST_F(Questionnaire, QuitButtonQuits) {
    Build(true);
    screen->EnableContentObject()
        ->GetTransform()
        .Find("Button Quit")
        ->GetGameObject()
        .GetComponent<engine::Button>()
        ->Press();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
