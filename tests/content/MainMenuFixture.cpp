#include "MainMenuFixture.h"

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
    run->Tap(objectName);
}

LayoutsMenuSlider& MainMenuFixture::Pager() {
    return *GameRun::Object("Pager").GetComponent<LayoutsMenuSlider>();
}

PanelMainSceneMenuButtonAbstract& MainMenuFixture::BarButton(const std::string& name) {
    return *GameRun::Object(name).GetComponent<PanelMainSceneMenuButtonAbstract>();
}

}  // namespace contenttest
