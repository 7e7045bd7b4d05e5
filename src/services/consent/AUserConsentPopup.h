#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Component.h"
#include "services/consent/EConsent.h"

namespace OrvModules::UserConsent {

// The component on a consent pop-up's template; its buttons call Close with their answer.
class AUserConsentPopup : public engine::Component {
public:
    AUserConsentPopup() = default;
    // A copy waits for its own closing.
    AUserConsentPopup(const AUserConsentPopup& other) : engine::Component(other), consent(other.consent) {}

    EConsent consent = EConsent::CANCEL;

    // Stores the answer and completes the wait. Closing twice throws std::logic_error; the first answer
    // stands.
    void Close(EConsent answer);
    engine::Task<> WaitUntilClosed() const { return _closed.GetTask(); }

private:
    engine::TaskCompletionSource<> _closed;
};

}  // namespace OrvModules::UserConsent
