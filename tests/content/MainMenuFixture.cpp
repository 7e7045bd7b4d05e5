/*
 * Starts the game for a test of the main view and turns object names into taps and components. The
 * taps all end in TapAt, which scripts the input and then runs frames, so the game has handled the
 * tap when the call returns. Begin has to come first, since it creates the run that the taps
 * advance.
 */
#include "MainMenuFixture.h"

#include <stdexcept>
#include <utility>

#include "engine/input/InputSystem.h"
#include "ui/menu/LayoutsMenuSlider.h"
#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

namespace contenttest {

void MainMenuFixture::Begin(const EvilPlayerProgressContainer& progress, engine::RuntimeOptions options) {
    run.emplace(progress, std::move(options));
    run->Start();
    ASSERT_TRUE(GameRun::IsShown("Panel Menu"));
    // Twice the 0.15 s of the blocker, so that a test may tap right after Begin.
    run->RunSeconds(0.3);
}

void MainMenuFixture::Tap(const std::string& objectName) {
    Tap(GameRun::Object(objectName));
}

void MainMenuFixture::Tap(const engine::GameObject& element) {
    TapAt(Middle(element));
}

// The scripted tap takes effect as frames run; with too few of them the release would still be
// pending.
void MainMenuFixture::TapAt(engine::Vector2 screenPoint, int frames) {
    engine::InputSystem::Require().ScriptTap(screenPoint);
    run->harness.RunFrames(frames);
}

void MainMenuFixture::TapOnField(const engine::GameObject& object) {
    const engine::Vector3 world = object.GetTransform().Position();
    TapAt(ScreenTaps::PixelOfWorldPoint({world.x, world.y}).value());
}

engine::GameObject& MainMenuFixture::Below(const std::string& root, const std::string& name) {
    // Inactive objects are included, and the first match wins if a name occurs more than once.
    for (engine::Transform* child : GameRun::Object(root).GetComponentsInChildren<engine::Transform>(true)) {
        if (child->GetGameObject().Name() == name) return child->GetGameObject();
    }
    // The failure puts both names into the test's report; the exception follows because there is
    // no object to return a reference to.
    ADD_FAILURE() << "no \"" << name << "\" below \"" << root << "\"";
    throw std::runtime_error("no " + name + " below " + root);
}

LayoutsMenuSlider& MainMenuFixture::Pager() {
    return *GameRun::Object("Pager").GetComponent<LayoutsMenuSlider>();
}

PanelMainSceneMenuButtonAbstract& MainMenuFixture::BarButton(const std::string& name) {
    return *GameRun::Object(name).GetComponent<PanelMainSceneMenuButtonAbstract>();
}

}  // namespace contenttest
