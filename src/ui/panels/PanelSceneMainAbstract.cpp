/*
 * Binds Enable to the main view's opening and Disable to the game view's, the reverse of
 * PanelSceneGameAbstract.
 */
#include "ui/panels/PanelSceneMainAbstract.h"

#include "core/events/SceneSwitcherEventHolder.h"

void PanelSceneMainAbstract::SubscribeToEvents() {
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this, &PanelSceneMainAbstract::Enable);
    SceneSwitcherEventHolder::OnInitializedSceneGame.Subscribe(this, &PanelSceneMainAbstract::Disable);
}
