/*
 * Records a pop-up's answer and completes the task its opener awaits.
 */
#include "services/consent/AUserConsentPopup.h"

#include <stdexcept>

namespace OrvModules::UserConsent {

void AUserConsentPopup::Close(EConsent answer) {
    if (_closed.GetTask().IsCompleted()) throw std::logic_error("The consent pop-up has already been closed");
    // Set before the task completes, because the waiter reads it on resuming.
    consent = answer;
    _closed.SetResult();
}

}  // namespace OrvModules::UserConsent
