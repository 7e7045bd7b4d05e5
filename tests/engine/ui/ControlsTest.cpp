/*
 * Works buttons and toggles through simulated presses and direct calls, and checks their state,
 * their look and what their listeners hear. Input goes through the fixture's pointer helpers at
 * screen positions, so a control has to lie where the test taps. Frame() lets starts and state
 * changes take effect, and RunSeconds lets colour fades finish. The listener tests at the end call
 * Press() on the button itself and need no pointer.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class Controls : public uitest::UIFixture {
protected:
    // Three toggles side by side (at x 40, 100, 160) in one group.
    std::vector<Toggle*> MakeToggleRow(ToggleGroup& group, std::vector<std::string>* heard) {
        std::vector<Toggle*> toggles;
        for (int i = 0; i < 3; ++i) {
            ToggleDef def;
            def.name = "Toggle" + std::to_string(i);
            def.placement = Placement::At({40.0f + 60.0f * static_cast<float>(i), 50.0f}, {40, 40}, {0, 0});
            // Copies the log pointer and the index, because the callback runs long after the loop
            // and this function have ended.
            def.onValueChanged = [heard, i](bool on) {
                heard->push_back(std::to_string(i) + (on ? " on" : " off"));
            };
            Toggle& toggle = UIBuilder::CreateToggle(group.GetTransform(), def);
            toggle.SetGroup(&group);
            toggles.push_back(&toggle);
        }
        return toggles;
    }

    // Counts the clicks a button's bound listener hears.
    class ClickCounter final : public Component {
    public:
        // A component rather than a plain object, so that cloning the button's object clones the
        // counter with it.
        void Count() { ++clicks; }
        int clicks = 0;
    };
};

}  // namespace

TEST_F(Controls, AToggleGroupKeepsExactlyOneToggleOn) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto& group = canvas.GetGameObject().AddComponent<ToggleGroup>();
    std::vector<std::string> heard;
    std::vector<Toggle*> toggles = MakeToggleRow(group, &heard);
    Frame();  // the group's start turns the first one on
    EXPECT_TRUE(toggles[0]->IsOn());
    // Only the toggle that changed reports; the two that were already off stay silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 on"}));
    heard.clear();

    Tap({100, 50});
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    // The order matters: the old toggle is heard going off before the new one is heard coming on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "1 on"}));
    // Clicking the one that is on leaves it on.
    Tap({100, 50});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.ActiveToggles().size(), 1u);
    // Switching off allowed: now it goes off and none is on.
    group.SetAllowSwitchOff(true);
    // The same tap as before; only the group's setting makes it switch the toggle off this time.
    Tap({100, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
    // Turning one on from code also turns the others off, silently when asked.
    toggles[2]->SetIsOn(true);
    toggles[0]->SetIsOnWithoutNotify(true);
    // The silent call still enforces the group rule: the third toggle goes off although no
    // listener is told.
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
    // Neither "2 off" nor "0 on" was logged after it.
    EXPECT_EQ(heard.back(), "2 on");
}

TEST_F(Controls, AButtonTintsItsGraphicByItsState) {
    Canvas& canvas = MakeCanvas("Canvas");
    Button& button = UIBuilder::CreateButton(canvas.GetTransform(), {});
    Selectable::ColorBlock colors;
    colors.pressedColor = Color::Red();
    colors.disabledColor = Color::Blue();
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    Graphic& graphic = *button.TargetGraphic();
    // Holds the pointer down until Release(), so the pressed state lasts while the fade runs.
    Press({100, 50});
    Frame();
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // Twice the 0.1 s fade, so the tint has reached its final colour and can be compared directly.
    harness.RunSeconds(0.2);  // the fade has ended
    ExpectColor(graphic.CurrentTint(), Color::Red());
    Release();
    Frame();
    // Letting go does not return to the normal state: the button clicked last stays selected.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Selected);
    // Interactability of the groups above is picked up without a call.
    button.SetInteractable(false);
    Frame();
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    harness.RunSeconds(0.2);
    ExpectColor(graphic.CurrentTint(), Color::Blue());
}

TEST_F(Controls, ASpriteSwapShowsEachStatesSprite) {
    Canvas& canvas = MakeCanvas("Canvas");
    Button& button = UIBuilder::CreateButton(canvas.GetTransform(), {});
    Selectable::SpriteState sprites;
    sprites.pressedSprite = SpriteFactory::White();
    sprites.disabledSprite = SpriteFactory::Disc({});
    button.SetTransition(Selectable::Transition::SpriteSwap);
    button.SetSprites(sprites);
    Image& image = *button.GetImage();
    // Kept before the press, to show that the swap is undone on release.
    auto normal = image.GetSprite();
    Press({100, 50});
    Frame();
    EXPECT_EQ(image.ActiveSprite(), sprites.pressedSprite);
    Release();
    Frame();
    EXPECT_EQ(image.ActiveSprite(), normal);
    button.SetInteractable(false);
    // No Frame() in between: the disabled sprite has to show as soon as the setter returns.
    EXPECT_EQ(image.ActiveSprite(), sprites.disabledSprite);
}

TEST_F(Controls, AClonedButtonCallsItsOwnCopyOfABoundListener) {
    Canvas& canvas = MakeCanvas("Canvas");
    Button& original = UIBuilder::CreateButton(canvas.GetTransform(), {});
    auto& counter = original.GetGameObject().AddComponent<ClickCounter>();
    // Bound as a component plus a method, so a clone can be pointed at its own counter. The lambda
    // added below has no such target.
    original.OnClick().AddListener(counter, &ClickCounter::Count);
    int runtimeClicks = 0;
    original.OnClick().AddListener([&] { ++runtimeClicks; });

    GameObject& copy = Instantiate(original.GetGameObject(), &canvas.GetTransform());
    Button& copiedButton = *copy.GetComponent<Button>();
    EXPECT_EQ(copiedButton.OnClick().ListenerCount(), 1u);  // the run-time listener stays behind
    copiedButton.Press();
    EXPECT_EQ(copy.GetComponent<ClickCounter>()->clicks, 1);
    // Had the copy kept the original's target, this counter would have gone up instead.
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(runtimeClicks, 0);
    // A bound listener whose target is gone is skipped.
    DestroyImmediate(counter);
    original.Press();
    // Two listeners are still registered here; passing over the one without a target must not keep
    // the lambda from running.
    EXPECT_EQ(runtimeClicks, 1);
}

TEST_F(Controls, AListenerRemovedDuringAClickIsNotCalled) {
    support::LogCapture log;
    Canvas& canvas = MakeCanvas("Canvas");
    Button& button = UIBuilder::CreateButton(canvas.GetTransform(), {});
    std::vector<int> calls;
    // Captured by reference, because the first listener is added before the second one's id is
    // known; the id is filled in before the click.
    int second = 0;
    button.OnClick().AddListener([&] {
        calls.push_back(1);
        // Removes a listener while the click is being delivered: number 2 was due next and must no
        // longer run, so 2 is missing from the calls.
        button.OnClick().RemoveListener(second);
        button.OnClick().AddListener([&] { calls.push_back(3); });
    });
    second = button.OnClick().AddListener([&] { calls.push_back(2); });
    button.OnClick().AddListener([&] { throw std::runtime_error("listener failed"); });
    button.OnClick().AddListener([&] { calls.push_back(4); });
    button.Press();
    // The one added meanwhile waits for the next click; a failing one does not stop the rest.
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
    // The exception is caught for each listener and logged once, so it neither leaves Press() nor
    // keeps number 4 from running.
    EXPECT_EQ(log.CountContaining("listener failed"), 1);
}
