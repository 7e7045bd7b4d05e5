#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/consent/AUserConsentPopup.h"
#include "services/consent/EConsent.h"

namespace content {

// What a consent pop-up's button is bound to: its pop-up's Close with the button's answer. A pop-up
// answers once; a later press (a second tap before the pop-up is gone) is ignored.
class UserConsentAnswerButton final : public engine::Component {
public:
    UserConsentAnswerButton() = default;
    UserConsentAnswerButton(OrvModules::UserConsent::AUserConsentPopup* popup,
                            OrvModules::UserConsent::EConsent answer)
        : _popup(popup), _answer(answer) {}

    void Click();

private:
    engine::Ref<OrvModules::UserConsent::AUserConsentPopup> _popup;
    OrvModules::UserConsent::EConsent _answer = OrvModules::UserConsent::EConsent::CANCEL;
};

}  // namespace content
