/*
 * Builds the questionnaire's canvas: a thank-you panel with a quit button and, over it, a form of
 * four questions, both handed inactive to the OnPlixPlixSimulation on the canvas. A static table
 * pairs each answer's caption with the OnPlixSimulationSubmit method its button calls. Each answer
 * button gets two click listeners: one calls that method, the other passes the answer's mark to
 * the selection component of its row. The submit component is therefore made before the questions,
 * and a row's selection component after all its marks.
 */
#include <string>
#include <vector>

#include "content/screens/LayoutAnimations.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "tools/OnPlixKelvoObjecsActivatedtSimulation.h"
#include "tools/OnPlixPlixSimulation.h"
#include "tools/OnPlixSimulationSubmit.h"

namespace content {

namespace {

using screens::AddButton;
using screens::AddText;

// Lies between the panels' 10 and the additional layouts' 30, so pop-ups and the tap blocker still
// cover the questionnaire.
constexpr int SortingOrder = 20;
// The height is tight. The fourth row starts 890 below the top edge and its answer buttons end 225
// further down, at 1115; the submit button starts at 1120. A fifth question or a taller row needs
// a taller form.
constexpr engine::Vector2 FormSize{1000.0f, 1300.0f};
constexpr float QuestionHeight = 240.0f;

struct Answer {
    const char* text;
    // Names a method without an object; BuildQuestion supplies the form's own submit component
    // when it binds the click.
    void (OnPlixSimulationSubmit::*choose)();
};

struct Question {
    const char* text;
    // Their number sets the button width: the answers share the row equally.
    std::vector<Answer> answers;
};

const std::vector<Question>& Questions() {
    using S = OnPlixSimulationSubmit;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Order matters: an entry's position sets its row and object name, while the number
    // shown to the player is typed into the text.
    static const std::vector<Question> questions = {
        {"1. Did you enjoy the game?", {{"Yes", &S::FirstAnswerYes}, {"No", &S::FirstAnswerNo}}},
        {"2. Would you play more levels?",
         {{"Yes", &S::SecondAnswerYes},
          {"Rather yes", &S::SecondAnswerHalfYes},
          {"Rather no", &S::SecondAnswerHalfNo},
          {"No", &S::SecondAnswerNo}}},
        {"3. Were the levels easy to understand?",
         {{"Yes", &S::ThirdAnswerYes}, {"Partly", &S::ThirdAnswerHalf}, {"No", &S::ThirdAnswerNo}}},
        {"4. Would you recommend it? (optional)",
         {{"Yes", &S::FourthAnswerYes}, {"Maybe", &S::FourthAnswerHalf}, {"No", &S::FourthAnswerNo}}},
    };
    return questions;
}

// The screen's content: thanks and the quit button.
engine::GameObject& BuildContent(engine::Transform& screen, OnPlixPlixSimulation& simulation) {
    engine::PanelDef def;
    def.name = "Content";
    def.color = {0.05f, 0.32f, 0.52f, 1.0f};
    engine::Transform& panel = engine::UIBuilder::CreatePanel(screen, def).GetTransform();
    engine::LabelDef title;
    title.name = "Title";
    title.placement = engine::Placement::At({0.0f, -160.0f}, {960.0f, 140.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    title.text = "Thank you for playing!";
    title.fontSize = 72.0f;
    title.bold = true;
    engine::UIBuilder::CreateLabel(panel, title);
    engine::LabelDef text;
    text.name = "Text";
    text.placement = engine::Placement::At({0.0f, -250.0f}, {900.0f, 80.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    text.text = "You have reached the end of this test.";
    engine::UIBuilder::CreateLabel(panel, text);
    // Stands 120 to 240 above the bottom edge. The click goes to the simulation on the canvas
    // object, so that component has to exist before the content is built.
    AddButton(panel, "Button Quit", "Quit",
              engine::Placement::At({0.0f, 120.0f}, {360.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}),
              screens::DeclineColor)
        .OnClick()
        .AddListener(simulation, &OnPlixPlixSimulation::QuitApplication);
    return panel.GetGameObject();
}

// One question: its text and a row of answer buttons, each with a selection mark only the last choice shows.
void BuildQuestion(engine::Transform& form, OnPlixSimulationSubmit& submit, const Question& question,
                   int index) {
    // Distance from the form's top edge, negative downwards: the first 170 leave room for the
    // title, then each row takes 240. Index 0 gives -170, index 3 gives -890.
    const float top = -170.0f - static_cast<float>(index) * QuestionHeight;
    engine::Transform& row = engine::UIBuilder::CreateElement(
                                 form, "Question " + std::to_string(index + 1),
                                 engine::Placement::At({0.0f, top}, {FormSize.x - 80.0f, QuestionHeight},
                                                       {0.5f, 1.0f}, {0.5f, 1.0f}))
                                 .GetTransform();
    AddText(row, "Text", question.text,
            engine::Placement::At({0.0f, 0.0f}, {FormSize.x - 80.0f, 100.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}),
            42.0f);

    const float count = static_cast<float>(question.answers.size());
    const float width = (FormSize.x - 80.0f) / count;
    // The marks are Refs because the click listeners keep them after this function returns; the
    // plain button pointers are used only until then.
    std::vector<engine::Ref<engine::GameObject>> marks;
    std::vector<engine::Button*> buttons;
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        const Answer& answer = question.answers[i];
        // Centre of the i-th equal column, measured from the row's middle. With four answers the
        // 920 wide row has columns of 230 and centres at -345, -115, 115 and 345; buttons 20
        // narrower than their column leave a gap of 20 between neighbours.
        const float x = (static_cast<float>(i) + 0.5f) * width - (FormSize.x - 80.0f) / 2.0f;
        engine::Button& button = AddButton(
            row, std::string("Answer ") + answer.text, answer.text,
            engine::Placement::At({x, -170.0f}, {width - 20.0f, 110.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}));
        button.OnClick().AddListener(submit, answer.choose);
        engine::PanelDef markDef;
        markDef.name = "Mark";
        markDef.placement = engine::Placement::Stretch(-8.0f);
        markDef.color = {1.0f, 0.82f, 0.25f, 0.55f};
        markDef.sprite = screens::RoundedBox();
        markDef.type = engine::Image::Type::Sliced;
        markDef.border = screens::RoundedBoxBorder();
        // The mark covers the button, so it must not take the taps meant for it.
        markDef.raycastTarget = false;
        engine::GameObject& mark =
            engine::UIBuilder::CreatePanel(button.GetTransform(), markDef).GetGameObject();
        // As the first child it draws behind the caption, which stays readable through the
        // choice's highlight.
        mark.GetTransform().SetSiblingIndex(0);
        // No answer is highlighted until the player picks one.
        mark.SetActive(false);
        marks.emplace_back(&mark);
        buttons.push_back(&button);
    }
    // Waits for the end of the loop because the component is constructed with the row's complete
    // list of marks. Each row has its own, so a choice in one question leaves the marks of the
    // others alone.
    auto& selection = row.GetGameObject().AddComponent<OnPlixKelvoObjecsActivatedtSimulation>(marks);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Captures by value, as the local vectors are gone when a click arrives. The component is
        // held through a Ref and checked, so a click after its end does nothing.
        buttons[i]->OnClick().AddListener(
            [selectionRef = engine::Ref<OnPlixKelvoObjecsActivatedtSimulation>(&selection), mark = marks[i]] {
                if (auto* alive = selectionRef.Get()) alive->ChooseAnswer(mark.Get());
            });
    }
}

// The form: a window with the questions and the submit button, closed by its own clip.
engine::GameObject& BuildForm(engine::Transform& screen) {
    engine::PanelDef def;
    def.name = "Questionnaire";
    // Between the content's title and its quit button, which stays within reach.
    def.placement = engine::Placement::At({0.0f, -60.0f}, FormSize);
    def.color = screens::WindowColor;
    def.sprite = screens::RoundedBox();
    def.type = engine::Image::Type::Sliced;
    def.border = screens::RoundedBoxBorder();
    engine::GameObject& form = engine::UIBuilder::CreatePanel(screen, def).GetGameObject();
    form.AddComponent<engine::CanvasGroup>();
    auto& animation = form.AddComponent<engine::Animation>();
    // The clip closes the form, so it must not start by itself when the form is activated.
    animation.SetPlayAutomatically(false);
    // Takes the animation and the close clip, and is the target of the answer and submit buttons
    // added below.
    auto& submit = form.AddComponent<OnPlixSimulationSubmit>(&animation, QuestionnaireCloseClip());

    engine::Transform& window = form.GetTransform();
    engine::LabelDef title;
    title.name = "Title";
    title.placement =
        engine::Placement::At({0.0f, -40.0f}, {FormSize.x - 80.0f, 100.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    title.text = "A few questions";
    title.fontSize = 60.0f;
    title.bold = true;
    title.color = screens::TitleColor;
    engine::UIBuilder::CreateLabel(window, title);
    const std::vector<Question>& questions = Questions();
    for (std::size_t i = 0; i < questions.size(); ++i)
        BuildQuestion(window, submit, questions[i], static_cast<int>(i));
    AddButton(window, "Button Submit", "Submit",
              engine::Placement::At({0.0f, 60.0f}, {400.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}),
              screens::AcceptColor)
        .OnClick()
        .AddListener(submit, &OnPlixSimulationSubmit::Submit);
    return form;
}

}  // namespace

OnPlixPlixSimulation& BuildOnPlixPlixSimulation(engine::Transform& parent) {
    engine::Canvas& canvas = screens::BuildScreenCanvas(parent, "Questionnaire Screen", SortingOrder);
    auto& simulation = canvas.GetGameObject().AddComponent<OnPlixPlixSimulation>();
    engine::GameObject& content = BuildContent(canvas.GetTransform(), simulation);
    // Built after the content, so that as the later sibling it draws over it.
    engine::GameObject& form = BuildForm(canvas.GetTransform());
    content.SetActive(false);
    form.SetActive(false);
    simulation.SetEnableContentObject(&content);
    simulation.SetQuestionnaireContentObject(&form);
    return simulation;
}

}  // namespace content
