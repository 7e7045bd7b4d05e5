/*
 * Ties a page's event subscriptions to its enabled state through two virtual hooks.
 */
#include "ui/menu/MenuLayoutAbstract.h"

void MenuLayoutAbstract::OnEnable() {
    SubscribeToEvents();
}

void MenuLayoutAbstract::OnDisable() {
    UnsubscribeFromEvents();
}
