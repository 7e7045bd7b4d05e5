#include "MainMenuFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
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
    engine::Canvas::ForceUpdateCanvases();
    auto* rect = GameRun::Object(objectName).GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << objectName;
    const auto corners = rect->GetWorldCorners();
    engine::InputSystem::Require().ScriptTap(
        {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    run->harness.RunFrames(3);
}

LayoutsMenuSlider& MainMenuFixture::Pager() {
    return *GameRun::Object("Pager").GetComponent<LayoutsMenuSlider>();
}

PanelMainSceneMenuButtonAbstract& MainMenuFixture::BarButton(const std::string& name) {
    return *GameRun::Object(name).GetComponent<PanelMainSceneMenuButtonAbstract>();
}

}  // namespace contenttest
