/*
 * Lets the build flag gate initialisation and both handlers, so an excluded element neither
 * subscribes after enabling nor unsubscribes before disabling.
 */
#include "ui/elements/CanvasElementAbstract.h"

void CanvasElementAbstract::Initialize() {
    SubscribeToEvents();
}

void CanvasElementAbstract::OnEnable() {
    if (CheckIfIncludedToBuild()) SubscribeToEventsAfterEnable();
}

void CanvasElementAbstract::OnDisable() {
    if (CheckIfIncludedToBuild()) UnsubscribeFromEventsBeforeDisable();
}

void CanvasElementAbstract::DefineInBuild() {
    if (CheckIfIncludedToBuild()) {
        Initialize();
    } else {
        Disable();
    }
}
