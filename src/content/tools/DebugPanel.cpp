/*
 * Builds the debug overlay: a canvas with a listener component, and one panel object that carries
 * the launcher, the wallet buttons' controller and the frame-rate meter. Input reaches the
 * components through listeners that hold a Ref and test it on each call, so a tap after a
 * component is gone does nothing. The meter gets its labels by address. The launcher is returned
 * for the caller to use, but it stays a component of the panel object.
 */
#include <string>

#include "content/screens/ScreenParts.h"
#include "content/tools/ToolParts.h"
#include "content/tools/ToolScreens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tools/DebugButtonsController.h"
#include "tools/DebugLaunchLevel.h"
#include "tools/DebugListener.h"
#include "tools/FpsOutput.h"

namespace content {

namespace {

constexpr int SortingOrder = 70;

}  // namespace

DebugLaunchLevel& BuildDebugPanel(engine::Transform& parent) {
    engine::Canvas& canvas = screens::BuildScreenCanvas(parent, "Debug", SortingOrder);
    canvas.GetGameObject().AddComponent<DebugListener>();
    engine::PanelDef def;
    def.name = "Debug Panel";
    // Anchor and pivot are both the top left corner (0, 1), so the offset moves the panel 20 right
    // and 20 down from there.
    def.placement = engine::Placement::At({20.0f, -20.0f}, {520.0f, 900.0f}, {0.0f, 1.0f}, {0.0f, 1.0f});
    def.color = {0.0f, 0.0f, 0.0f, 0.55f};
    engine::GameObject& panelObject =
        engine::UIBuilder::CreatePanel(canvas.GetTransform(), def).GetGameObject();
    engine::Transform& panel = panelObject.GetTransform();

    auto& launcher = panelObject.AddComponent<DebugLaunchLevel>();
    auto& buttons = panelObject.AddComponent<DebugButtonsController>();
    engine::InputField& level =
        tools::AddNumberField(panel, "Field Level", engine::Placement::At({0.0f, 370.0f}, {200.0f, 80.0f}));
    launcher._inputField = &level;
    const engine::Ref<DebugLaunchLevel> ref(&launcher);
    level.OnEndEdit().AddListener([ref](const std::string&) {
        if (DebugLaunchLevel* alive = ref.Get()) alive->EnteredLevelNum();
    });

    // Both components go to each press function, so one table can serve the launcher and the
    // wallet; each lambda uses the one it needs. The lambdas capture nothing, which lets them
    // convert to plain function pointers.
    struct Control {
        const char* text;
        void (*press)(DebugLaunchLevel&, DebugButtonsController&);
    };
    const Control controls[] = {
        {"Launch level", [](DebugLaunchLevel& l, DebugButtonsController&) { l.LaunchLevel(); }},
        {"+1000 coins", [](DebugLaunchLevel&, DebugButtonsController& b) { b.CoinsAdded(); }},
        {"No coins", [](DebugLaunchLevel&, DebugButtonsController& b) { b.RemoveCoins(); }},
        {"Infinite lives +60 s", [](DebugLaunchLevel&, DebugButtonsController& b) { b.AddInfinityLives(); }},
        {"No boosters", [](DebugLaunchLevel&, DebugButtonsController& b) { b.RemoveBoostersAndPowerups(); }},
    };
    const engine::Ref<DebugButtonsController> buttonsRef(&buttons);
    // The y of each button's centre: five buttons run 260, 150, 40, -70, -180, which stays above
    // the meter's first row at -320.
    float y = 260.0f;
    for (const Control& control : controls) {
        screens::AddButton(panel, std::string("Button ") + control.text, control.text,
                           engine::Placement::At({0.0f, y}, {440.0f, 90.0f}))
            .OnClick()
            .AddListener([ref, buttonsRef, press = control.press] {
                // The function pointer was copied into the listener because the table is a local
                // that ends with this builder.
                DebugLaunchLevel* l = ref.Get();
                DebugButtonsController* b = buttonsRef.Get();
                if (l != nullptr && b != nullptr) press(*l, *b);
            });
        y -= 110.0f;
    }

    auto& fps = panelObject.AddComponent<FpsOutput>();
    const char* names[] = {"Max", "Average", "Min"};
    // Runs parallel to the names above: index i must mean the same reading in both arrays, or a
    // value appears beside the wrong caption.
    FpsOutput::Labels* lists[] = {&fps._fpsMaxText, &fps._fpsText, &fps._fpsMinText};
    for (int i = 0; i < 3; ++i) {
        screens::AddText(
            panel, std::string("Fps ") + names[i], names[i],
            engine::Placement::At({-120.0f, -320.0f - 60.0f * static_cast<float>(i)}, {200.0f, 56.0f}),
            30.0f);
        lists[i]->emplace_back(&screens::AddText(
            panel, std::string("Fps Value ") + names[i], "",
            engine::Placement::At({120.0f, -320.0f - 60.0f * static_cast<float>(i)}, {200.0f, 56.0f}),
            30.0f));
    }
    return launcher;
}

}  // namespace content
