/*
 * Binds Enable to the game view's opening and Disable to the main view's, so visibility follows
 * the switches.
 */
#include "ui/panels/PanelSceneGameAbstract.h"

#include "core/events/SceneSwitcherEventHolder.h"

void PanelSceneGameAbstract::SubscribeToEvents() {
    SceneSwitcherEventHolder::OnInitializedSceneGame.Subscribe(this, &PanelSceneGameAbstract::Enable);
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this, &PanelSceneGameAbstract::Disable);
}
