/*
 * Tests the small widgets that show one of several child objects for their state, along with a
 * toggle listener and a menu button that moves while held. Most objects are built inactive, wired,
 * and then enabled, because enabling is when the buttons pick their initial state and subscribe to
 * their manager or toggle. Shown gives the visible children as one string, so a single name also
 * proves that the others are hidden. Pointer input is sent by calling the handlers directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventsHolderAudio.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "ui/widgets/BtnNState.h"
#include "ui/widgets/ButtonMainMenu.h"
#include "ui/widgets/ButtonWithDownUpStates.h"
#include "ui/widgets/ButtonWithToggleStates.h"
#include "ui/widgets/CounterStatesController.h"
#include "ui/widgets/StatesToggleManager.h"
#include "ui/widgets/ToggleAbstract.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The names of the object's children that are active, in order.
std::string Shown(const GameObject& parent) {
    std::string shown;
    const engine::Transform& t = parent.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        const GameObject& child = t.GetChild(i).GetGameObject();
        // Uses the child's own active flag, so the result does not depend on whether the parent is
        // active. Two visible children would read "IdleOff ClickOff".
        if (child.ActiveSelf()) shown += (shown.empty() ? "" : " ") + child.Name();
    }
    return shown;
}

// Adds a state as a child of the button, so Shown can list it. Its role comes from where it is
// passed to SetStates, not from its name.
ButtonState& AddState(GameObject& parent, const std::string& name) {
    return engine::CreateGameObject(name, &parent.GetTransform()).AddComponent<ButtonState>();
}

// Records what its toggles report and forces them on or off.
class RecordingManager : public ButtonToggleManagerAbstarct {
public:
    void Initialize() override { ++initialized; }
    void UpdateState(bool includeState) override { reported.push_back(includeState); }
    // Raises the event an enabled toggle button listens to, standing in for a manager that
    // switches its button from outside.
    void ForceOn() { GetEventActivateIncludedState().Raise(); }
    void ForceOff() { GetEventDeactivateIncludedState().Raise(); }

    std::vector<bool> reported;
    int initialized = 0;
};

class ToggleButton : public ::testing::Test {
protected:
    ToggleButton() {
        // The button stays inactive until states, initial state and manager are set, so its first
        // enabling sees the complete setup.
        button.SetActive(false);
        ButtonState& idleOff = AddState(button, "IdleOff");
        ButtonState& clickOff = AddState(button, "ClickOff");
        ButtonState& idleOn = AddState(button, "IdleOn");
        ButtonState& clickOn = AddState(button, "ClickOn");
        toggle = &button.AddComponent<ButtonWithToggleStates>();
        toggle->SetStates(&idleOff, &clickOff, &idleOn, &clickOn);
        toggle->SetInitialState(&idleOff);
        manager = &engine::CreateGameObject("Selection").AddComponent<RecordingManager>();
        toggle->SetManager(manager);
        EventsHolderAudio::OnButton.Subscribe(sound);
        button.SetActive(true);
    }
    // The audio event is static and outlives the fixture, while the delegate refers to this
    // object, so it must be removed here.
    ~ToggleButton() override { EventsHolderAudio::OnButton.Unsubscribe(sound); }

    // Declared first, so the harness exists before the button is created by its initializer and is
    // destroyed after the other members.
    support::HeadlessHarness harness;
    GameObject& button = engine::CreateGameObject("Booster");
    ButtonWithToggleStates* toggle = nullptr;
    RecordingManager* manager = nullptr;
    int sounds = 0;
    Delegate<void()> sound{[this] { ++sounds; }};
};

// A press shows the click picture of the current side, and the release flips the side and reports
// the new value to the manager. The sound belongs to the press: one after the first press, two
// after both taps.
TEST_F(ToggleButton, TwoTapsTurnItOnAndOffAndReportBothToTheManager) {
    EXPECT_EQ(Shown(button), "IdleOff");
    EXPECT_EQ(manager->initialized, 1);

    toggle->PointerDown();
    EXPECT_EQ(Shown(button), "ClickOff");
    EXPECT_EQ(sounds, 1);
    toggle->PointerUp();
    EXPECT_EQ(Shown(button), "IdleOn");
    EXPECT_TRUE(toggle->GetButtonIncludedState());

    toggle->PointerDown();
    EXPECT_EQ(Shown(button), "ClickOn");
    toggle->PointerUp();
    EXPECT_EQ(Shown(button), "IdleOff");
    EXPECT_FALSE(toggle->GetButtonIncludedState());
    EXPECT_EQ(manager->reported, (std::vector<bool>{true, false}));
    EXPECT_EQ(sounds, 2);
}

TEST_F(ToggleButton, TheManagerForcesItOnlyWhileItIsEnabledAndEachEnablingStartsOff) {
    manager->ForceOn();
    EXPECT_EQ(Shown(button), "IdleOn");
    EXPECT_TRUE(toggle->GetButtonIncludedState());
    manager->ForceOff();
    EXPECT_EQ(Shown(button), "IdleOff");

    // This tap leaves the button on, so a ForceOff heard while it is disabled would be visible as
    // a change to false.
    toggle->PointerDown();
    toggle->PointerUp();
    button.SetActive(false);
    manager->ForceOff();
    EXPECT_TRUE(toggle->GetButtonIncludedState());  // not listening while disabled

    // Enabling starts from off again and initializes the manager a second time, whatever the
    // button was before.
    button.SetActive(true);
    EXPECT_FALSE(toggle->GetButtonIncludedState());
    EXPECT_EQ(Shown(button), "IdleOff");
    EXPECT_EQ(manager->initialized, 2);
    // One subscriber after two enablings shows that disabling removed the earlier subscription;
    // otherwise there would be two.
    EXPECT_EQ(manager->OnActivateIcludedState.SubscriberCount(), 1u);
}

TEST(StateButtons, ADownUpButtonShowsOneStateAtATimeAndSkipsAnAbsentOne) {
    support::HeadlessHarness harness;
    GameObject& button = engine::CreateGameObject("Play");
    button.SetActive(false);
    ButtonState& idle = AddState(button, "Idle");
    ButtonState& click = AddState(button, "Click");
    auto& states = button.AddComponent<ButtonWithDownUpStates>();
    states.SetStates(&idle, &click);
    states.SetInitialState(&idle);
    // Both states are visible before the first enabling, which then has to hide the one that is
    // not initial.
    click.GetGameObject().SetActive(true);
    button.SetActive(true);
    EXPECT_EQ(Shown(button), "Idle");

    states.ActivateStateClick();
    EXPECT_EQ(Shown(button), "Click");
    // A null state is skipped: the click state stays both shown and recorded as active, so the
    // button never goes blank.
    states.EnableState(nullptr);
    EXPECT_EQ(Shown(button), "Click");
    EXPECT_EQ(states.ActiveState(), &click);
    states.ActivateStateIdle();
    EXPECT_EQ(Shown(button), "Idle");
}

TEST(StateButtons, SwitchersShowTheObjectOfTheirState) {
    support::HeadlessHarness harness;
    GameObject& parent = engine::CreateGameObject("Switches");
    GameObject& off = engine::CreateGameObject("Off", &parent.GetTransform());
    GameObject& on = engine::CreateGameObject("On", &parent.GetTransform());
    // Both switchers tested here sit on the same parent and drive the same two objects, so Shown
    // can read either one's result.
    auto& onOff = parent.AddComponent<StatesToggleManager>();
    onOff.SetStates(&off, &on);
    onOff.UpdateState(true);
    EXPECT_EQ(Shown(parent), "On");
    onOff.UpdateState(false);
    EXPECT_EQ(Shown(parent), "Off");

    using State = CounterStatesController::State;
    auto& counter = parent.AddComponent<CounterStatesController>();
    counter.SetStateObjects(&off, &on);  // "Off" counts, "On" is the completed mark
    EXPECT_EQ(counter.ChangedState(State::Completed), State::Completed);
    EXPECT_EQ(Shown(parent), "On");
    EXPECT_EQ(counter.ChangedState(State::Counter), State::Counter);
    EXPECT_EQ(Shown(parent), "Off");
    // None is returned like the other states, and the object shown before it remains visible.
    EXPECT_EQ(counter.ChangedState(State::None), State::None);
    EXPECT_EQ(Shown(parent), "Off");

    // Destroyed at once rather than later, so the next update already finds the object for its
    // state gone and must throw.
    engine::DestroyImmediate(on);
    EXPECT_THROW(onOff.UpdateState(true), std::logic_error);
}

class NamedStates : public ::testing::Test {
protected:
    // Builds a released and a pressed object for each name but leaves SetStates to the tests. They
    // must call it before enabling the button, since that is when the names are indexed.
    NamedStates() {
        button.SetActive(false);
        for (const char* name : {"Red", "Green"}) {
            GameObject& released = engine::CreateGameObject(std::string(name) + "Up", &button.GetTransform());
            GameObject& pressed =
                engine::CreateGameObject(std::string(name) + "Down", &button.GetTransform());
            states.emplace_back(&released, &pressed, name);
        }
        named = &button.AddComponent<BtnNState>();
        // A size other than 1 tells a return to the button's own scale apart from a reset to the
        // default.
        button.GetTransform().SetLocalScale({2, 2, 1});
    }

    support::HeadlessHarness harness;
    GameObject& button = engine::CreateGameObject("Colour");
    std::vector<BtnNState::ButtonState> states;
    BtnNState* named = nullptr;
    engine::PointerEventData pointer;
};

// Each press multiplies the current scale by 0.85: 2 becomes 1.7, and a second press without a
// release gives 1.445. The release puts back the scale held on enabling instead of undoing one
// step, so repeated presses cannot leave the button small.
TEST_F(NamedStates, APressShrinksTheButtonAndTheReleaseGivesBackItsEnabledSize) {
    named->SetStates(states, 0);
    button.SetActive(true);
    named->OnPointerDown(pointer);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{1.7f, 1.7f, 0.85f}));
    named->OnPointerDown(pointer);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 2.0f * 0.85f * 0.85f, 1e-6f);
    named->OnPointerUp(pointer);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(NamedStates, OneStateShowsAtATimeWhetherTurnedOnByNameOrByRecord) {
    named->SetStates(states, 0);
    button.SetActive(true);
    EXPECT_TRUE(named->GetStates()[0].Active());
    // The dictionary maps a name to its index in the state list, so "Green", added second, gives
    // 1.
    EXPECT_EQ(named->BtnDictionary().at("Green"), 1u);

    // A state is chosen by name when no record is given, and by the record otherwise. The last
    // argument picks the pressed object for true and the released one for false.
    named->TurnOnCertainBtnState("Green", nullptr, true);
    EXPECT_EQ(Shown(button), "GreenDown");
    named->TurnOnCertainBtnState("", &named->GetStates()[0], false);
    EXPECT_EQ(Shown(button), "RedUp");
    named->TurnOnCertainBtnState("Green", nullptr, false);
    EXPECT_EQ(Shown(button), "GreenUp");
    // An unknown name throws rather than leaving the previous state on show.
    EXPECT_THROW(named->TurnOnCertainBtnState("Blue", nullptr, false), std::out_of_range);
}

TEST_F(NamedStates, TwoStatesOfOneNameAreAnErrorWhenEnabled) {
    // Keeps the second state's objects but gives it the first one's name. Enabling must then log
    // the clash and leave the dictionary empty, not partly filled.
    states[1] = BtnNState::ButtonState(states[1].Released(), states[1].Pressed(), "Red");
    named->SetStates(states, 0);
    support::LogCapture log;
    button.SetActive(true);
    EXPECT_TRUE(log.Contains("two states named \"Red\""));
    EXPECT_TRUE(named->BtnDictionary().empty());
}

// A toggle element that notes what it hears.
class HeardToggle : public ToggleAbstract {
public:
    void UpdateButtonState(bool state) override { heard.push_back(state); }
    std::vector<bool> heard;
};

TEST(StateButtons, AToggleElementHearsItsToggleOnlyWhileEnabled) {
    support::HeadlessHarness harness;
    auto& control = engine::CreateGameObject("Toggle").AddComponent<engine::Toggle>();
    GameObject& object = engine::CreateGameObject("Music");
    object.SetActive(false);
    auto& element = object.AddComponent<HeardToggle>();
    element.SetToggle(&control);
    element.DefineInBuild();
    object.SetActive(true);

    // Of the three changes only the first and last happen while the element is enabled, so it
    // hears true twice and misses the false between them. The single listener at the end shows
    // that enabling again did not add a second one.
    control.SetIsOn(true);
    object.SetActive(false);
    control.SetIsOn(false);
    object.SetActive(true);
    control.SetIsOn(true);
    EXPECT_EQ(element.heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(control.OnValueChanged().ListenerCount(), 1u);
}

// A press lowers the top edge by 20 and the release restores the exact starting offset.
TEST(StateButtons, AMainMenuButtonLowersItsTopEdgeWhileHeld) {
    support::HeadlessHarness harness;
    GameObject& object = engine::CreateGameObject("Map");
    auto& rect = engine::RectTransform::Of(object);
    auto& button = object.AddComponent<ButtonMainMenu>();
    engine::PointerEventData pointer;
    const engine::Vector2 top = rect.OffsetMax();
    button.OnPointerDown(pointer);
    EXPECT_EQ(rect.OffsetMax(), (top - engine::Vector2{0.0f, 20.0f}));
    button.OnPointerUp(pointer);
    EXPECT_EQ(rect.OffsetMax(), top);
}

}  // namespace
