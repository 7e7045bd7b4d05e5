/*
 * Awake ties the object to the hide-splash event, whose handler switches off the whole object and
 * not just this component.
 */
#include "app/startup/SplashScreenManager.h"

#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void SplashScreenManager::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
    EventsHolderCommon::OnHideSplashScreen.Subscribe(this, &SplashScreenManager::HideSplashScreen);
}

void SplashScreenManager::HideSplashScreen() {
    GetGameObject().SetActive(false);
}
