/*
 * Turns the platform's callback-based request for an advertising identifier into an awaitable
 * task. The callback fills an Answer, the coroutine resumes with it, and anything short of a
 * usable identifier becomes INVALID. The base class's GetAsync then caches the result.
 */
#include "services/consent/GAID.h"

#include "engine/async/TaskCompletionSource.h"
#include "services/consent/UserConsentDebug.h"
#include "services/platform/AdvertisingIdPlatform.h"

namespace OrvModules::UserConsent {

namespace {

// Carries the callback's three arguments across the wait as copies, since the callback receives
// references.
struct Answer {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};

}  // namespace

engine::Task<std::string> GAID::GetInternal() {
    engine::TaskCompletionSource<Answer> source;
    // The callback may come on any thread: it only completes the source; the rest runs on the main thread.
    const bool asked = services::AdvertisingIdPlatform::RequestAdvertisingIdentifierAsync(
        [source](const std::string& identifier, bool trackingEnabled, const std::string& error) {
            source.TrySetResult(Answer{identifier, trackingEnabled, error});
        });
    // A refused request is answered here, so that the wait below still ends.
    if (!asked) source.TrySetResult(Answer{std::string(INVALID), false, {}});
    engine::Task<Answer> answered = source.GetTask();
    const Answer answer = co_await answered;
    // Tracking switched off gives INVALID without a log entry; only an error text is logged.
    if (answer.error.empty() && answer.trackingEnabled && IsValid(answer.identifier))
        co_return answer.identifier;
    if (!answer.error.empty())
        UserConsentDebug::LogError("Error while getting Advertising Identifier:\n" + answer.error);
    co_return std::string(INVALID);
}

}  // namespace OrvModules::UserConsent
