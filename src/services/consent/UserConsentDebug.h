#pragma once

#include "services/common/TaggedLog.h"

namespace OrvModules::UserConsent {

inline constexpr char UserConsentTag[] = "<color=#DB8C83>[User Consent] </color>";

// The user-consent module's log.
using UserConsentDebug = services::TaggedLog<UserConsentTag>;

}  // namespace OrvModules::UserConsent
