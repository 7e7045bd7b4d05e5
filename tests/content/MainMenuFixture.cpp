#include "MainMenuFixture.h"

#include "engine/input/InputSystem.h"
#include "support/ScreenTaps.h"
#include "ui/menu/LayoutsMenuSlider.h"
#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

namespace contenttest {

void MainMenuFixture::Begin(const EvilPlayerProgressContainer& progress) {
    run.emplace(progress);
    run->Start();
    ASSERT_TRUE(GameRun::IsShown("Panel Menu"));
    run->RunSeconds(0.3);
}

void MainMenuFixture::Tap(const std::string& objectName) {
    engine::InputSystem::Require().ScriptTap(support::ScreenMiddle(GameRun::Object(objectName)));
    run->harness.RunFrames(3);
}

LayoutsMenuSlider& MainMenuFixture::Pager() {
    return *GameRun::Object("Pager").GetComponent<LayoutsMenuSlider>();
}

PanelMainSceneMenuButtonAbstract& MainMenuFixture::BarButton(const std::string& name) {
    return *GameRun::Object(name).GetComponent<PanelMainSceneMenuButtonAbstract>();
}

}  // namespace contenttest
