#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The consent module's pop-ups as its settings asset ("User Consent/Settings") names them: a canvas over
// every screen and the legal-terms and personalised-ads pop-ups, built in the template store and
// registered with the service assets. Once per run, before the consent module is first used.
void RegisterUserConsentPopUps(engine::Runtime& runtime);

}  // namespace content
