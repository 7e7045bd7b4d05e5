/*
 * Forwards a press to the pop-up, unless it is gone or already completed.
 */
#include "content/screens/UserConsentAnswerButton.h"

namespace content {

void UserConsentAnswerButton::Click() {
    auto* popup = _popup.Get();
    if (popup == nullptr || popup->WaitUntilClosed().IsCompleted()) return;
    popup->Close(_answer);
}

}  // namespace content
