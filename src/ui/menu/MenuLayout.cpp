/*
 * Disabling a page unsubscribes it first; a set follow-up then suppresses WithoutAction for that
 * one time.
 */
#include "ui/menu/MenuLayout.h"

void MenuLayout::OnDisable() {
    MenuLayoutAbstract::OnDisable();
    ActionAfterClosed();
}

void MenuLayout::ActionAfterClosed() {
    if (_actionAfterDisabled == ActionsAfterDisabled::None) WithoutAction();
    _actionAfterDisabled = ActionsAfterDisabled::None;
}
